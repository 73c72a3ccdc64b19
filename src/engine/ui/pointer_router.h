#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer_receiver.h"

struct Pointer;

/// Turns each frame's pointers into presses, clicks, drags and wheel turns for the objects under them.
class PointerRouter {
 public:
  void Route(const std::vector<Handle<Raycaster>>& liveRaycasters);
  bool IsOverUi(const Pointer& pointer) const;

 private:
  /// What is remembered of one pointer from frame to frame.
  struct Track {
    PointerEvent event;
    std::optional<bool> wasOverUi;  ///< Known only in a frame in which something asked for a hit test.
    Handle<SceneObject> pressed;
    Handle<SceneObject> draggable;
    bool isDragging = false;
  };

  Track& TrackOf(const Pointer& pointer);
  void Follow(const Pointer& pointer);
  Handle<SceneObject> Raycast(Track& track, bool needsGraphics);
  static void Press(Track& track, Handle<SceneObject> hit);
  static void Drag(Track& track);
  static void Release(Track& track, Handle<SceneObject> hit);

  std::vector<Track> tracks;
  std::vector<Handle<Raycaster>> raycasters;  ///< A copy, since a raycaster may switch others on or off.
  std::vector<PointerHit> hits;
};
