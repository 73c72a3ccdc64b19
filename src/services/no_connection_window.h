#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

class Image;
class Label;

namespace Tavix {

/// A full-screen notice that stays until the internet connection is back.
class NoConnectionWindow : public Component {
 public:
  struct VersionNumber {
    std::optional<int> major, minor, patch;
  };

  static constexpr const char* kTemplatePath = "Tavix/Prefabs/NoConnectionWindow";

  Handle<Image> blackScreen;
  Handle<Image> icon;
  Handle<SceneObject> frameTransform;  ///< Active while the window is visible.
  Handle<Label> text;
  float checkInterval = 1;  ///< Real seconds.

  static Handle<NoConnectionWindow> Instantiate(Handle<SceneObject> parent);

  /// The window may show once the connection has been gone for longer than `seconds`.
  void ManualStart(int seconds);
  void ManualUpdate(float unscaledDeltaTime);

  Routine CoTryShow();  ///< Lasts for as long as the window is visible.
  bool TryShow();
  void Show();
  void Hide() { animGoal = 0; }
  bool Visible() const { return frameTransform->IsActiveSelf(); }

  static VersionNumber ExtractVersionNumber(std::string_view text);
  /// Reads the first run of digits from `start` on. The result is how many characters that took.
  static size_t ExtractNumber(std::optional<int>& number, std::string_view text, size_t start);

 private:
  void ApplyLook();
  void CheckConnection(float unscaledDeltaTime);

  float animGoal = 0;     ///< 1 to show, 0 to close.
  float animCurrent = 0;  ///< Eases toward the goal.
  float disconnection = 0;
  float torrelanceSeconds = std::numeric_limits<float>::max();
  float checkTimer = 0;
};

}  // namespace Tavix
