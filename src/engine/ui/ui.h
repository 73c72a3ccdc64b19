#pragma once

#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/scene/component.h"

class Canvas;
class Overlay;
class PointerRouter;
class Raycaster;
class UiRenderer;

/// The screen-space interface: hands the pointer to it at the start of a frame and draws it at the end. Only drawing
/// needs graphics, fonts or pictures.
class Ui : public Subsystem<Ui> {
 public:
  Ui();
  ~Ui();

  /// Whether the first finger, or else the mouse, is over something that takes hits. In the frame of a press or a
  /// release, this is how it was before any receiver heard of it.
  static bool IsPointerOverUi();
  /// The foremost object under a screen point that takes hits, leaving raycasters aside.
  static Handle<SceneObject> ObjectAt(Vec2 screenPoint);

  // For the frame loop.
  void RoutePointers();
  void Draw(Overlay& overlay);
  void Rehearse(float pixelScale);  ///< Gets every screen ready to be drawn, whether it shows or not.

 private:
  friend class Canvas;
  friend class Raycaster;

  const std::vector<Handle<Canvas>>& CanvasesBackToFront();
  UiRenderer& Renderer();

  std::vector<Handle<Canvas>> canvases;
  std::vector<Handle<Raycaster>> raycasters;
  std::unique_ptr<PointerRouter> router;
  std::unique_ptr<UiRenderer> renderer;
};
