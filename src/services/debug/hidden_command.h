#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/pointer_receiver.h"

class Camera;

namespace Tavix {

/// Listens for a code of taps anywhere on the screen, and takes none of them. The screen is the keypad:
///
///     7 8 9
///     4 5 6
///     1 2 3
class HiddenCommand : public Raycaster {
 public:
  Handle<Camera> camera;
  std::string password;  ///< An empty one never matches.
  std::function<void()> onMatch;

  Handle<Camera> eventCamera() const;
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;

 protected:
  void OnCreate() override { word.assign(password.size(), ' '); }

 private:
  void OnPress(Vec2 position);

  std::string word;  ///< The last taps.
  /// By pointer, the last frame in which it was down. One flag would not do: the idle mouse would keep clearing it
  /// under a finger.
  std::map<int, int64_t> down;
};

}  // namespace Tavix
