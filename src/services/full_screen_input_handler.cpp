/*
 * Records pointers by id as raycasts and press events arrive, and mirrors the latest into one main
 * pointer. Each move stamps the pointer with the current frame, and `ManualLateUpdate` drops those
 * with an older stamp. It therefore has to run after the frame's input, or pointers still present
 * would be forgotten.
 */
#include "services/full_screen_input_handler.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Tavix {

void FullScreenInputHandler::Pointer::MoveTo(Vec2 screenPosition) {
  position = screenPosition;
  updateFrame = Time::FrameCount();
}

void FullScreenInputHandler::Pointer::Press(Vec2 screenPosition) {
  MoveTo(screenPosition);
  // Follows the move, so that the deltas start at the press and not at the pointer's previous
  // place.
  ResetDownPointer();
  down = true;
  downTime = Device::UtcNow();
}

FullScreenInputHandler::IPointer* FullScreenInputHandler::GetPointer(int pointerId) {
  const auto found = pointers.find(pointerId);
  return found != pointers.end() ? &found->second : nullptr;
}

bool FullScreenInputHandler::AnyDown() const { return std::ranges::any_of(GetPointers(), &Pointer::Down); }

void FullScreenInputHandler::ManualLateUpdate() {
  const auto hasLeft = [](const auto& entry) { return entry.second.updateFrame < Time::FrameCount(); };
  // A pointer can leave without a release event; the main pointer must not stay down after it.
  if (std::erase_if(pointers, hasLeft) > 0) mainPointer.down = false;
}

Vec2 FullScreenInputHandler::NormalizePointer(Vec2 screenPosition) {
  // On a 1000 x 2000 screen, (500, 2000) becomes (0.5, 2).
  return screenPosition / std::min(Screen::Size().x, Screen::Size().y);
}

void FullScreenInputHandler::Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) {
  if (!attachedCamera || !Rect{{0, 0}, Screen::Size()}.Contains(event.position)) return;
  const SceneObject& eye = attachedCamera->Object();
  // The hit lies straight ahead of the camera wherever the pointer is; only `screenPosition` tells
  // the actual place.
  hits.push_back({.object = Object(),
                  .distance = distanceFromCamera,
                  .worldPosition = eye.Position() + eye.Forward() * distanceFromCamera,
                  .worldNormal = -eye.Forward(),
                  .screenPosition = event.position});
  mainPointer.MoveTo(event.position);
  Track(event.id).MoveTo(event.position);
}

void FullScreenInputHandler::OnPointerDown(const PointerEvent& event) {
  Track(event.id).Press(event.position);
  mainPointer.Press(event.position);
}

void FullScreenInputHandler::OnPointerUp(const PointerEvent& event) { Track(event.id).down = mainPointer.down = false; }

}  // namespace Tavix
