/*
 * Turns events that hosts report at any moment into one steady state per frame. BeginFrame clears
 * the marks of the last frame, then applies pointer events in order until one would hide a press
 * or a release; that one and those behind it wait. Keys, motion and wheel are taken over whole.
 * The primary pointer is a copy that follows one entry of the pointer list.
 */
#include "engine/platform/input.h"

#include <utility>

namespace {

void ForgetLastFrame(Pointer& pointer) {
  pointer.held = pointer.held && !pointer.released;
  pointer.pressed = pointer.released = false;
}

void Lift(Pointer& pointer) {
  if (!pointer.held || pointer.released) return;
  pointer.released = true;
  // A press and release in one frame leave all three flags set, so a quick tap is still seen as
  // held once.
  pointer.held = pointer.pressed;
}

float KeyAxis(Key negative, Key alsoNegative, Key positive, Key alsoPositive) {
  return static_cast<float>((Input::Held(positive) || Input::Held(alsoPositive)) -
                            (Input::Held(negative) || Input::Held(alsoNegative)));
}

}  // namespace

float Input::Value(InputAxis axis) {
  constexpr float kUnitsPerPixel = 0.1f;
  switch (axis) {
    case InputAxis::Horizontal:
      return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    case InputAxis::Vertical:
      return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    case InputAxis::MouseX:
      return Current().motion.x * kUnitsPerPixel;
    case InputAxis::MouseY:
      return Current().motion.y * kUnitsPerPixel;
  }
  return 0;
}

void Input::ReleaseAll() {
  events.push_back({PointerEvent::AllUp});
  for (size_t key = 0; key < keysHeld.size(); ++key) OnKey(static_cast<Key>(key), false);
}

void Input::BeginFrame() {
  // Must run before the flags are cleared, since they tell which fingers have left. The mouse
  // entry stays, which TouchCount relies on.
  std::erase_if(pointers, [](const Pointer& pointer) { return pointer.id != Pointer::kMouse && pointer.released; });
  for (Pointer& pointer : pointers) ForgetLastFrame(pointer);
  ForgetLastFrame(primary);

  auto next = events.begin();
  while (next != events.end() && Apply(*next)) ++next;
  events.erase(events.begin(), next);

  ApplyKeys();
  motion = std::exchange(nextMotion, {});
  wheel = std::exchange(nextWheel, 0.0f);
}

/// False when the event must wait for the next frame, because it would hide where a press or a release happened.
bool Input::Apply(const PointerEvent& event) {
  if (event.kind == PointerEvent::AllUp) {
    for (Pointer& pointer : pointers) Lift(pointer);
    Lift(primary);
    return true;
  }
  // If finger 1 lands in the frame where primary finger 0 lifts, it could not become primary now.
  // Waiting a frame lets it.
  if (event.kind == PointerEvent::Down && primary.released) return false;

  Pointer* pointer = FindPointer(event.id);
  if (!pointer && event.kind != PointerEvent::Down) return true;
  if (!pointer) pointer = &pointers.emplace_back(Pointer{event.id});
  // Keeps the place of a press visible: after a press at (10, 10), a move to (12, 10) waits for
  // the next frame.
  if (pointer->released || (pointer->pressed && event.position != pointer->position)) return false;

  pointer->position = event.position;
  const bool goesDown = event.kind == PointerEvent::Down && !pointer->held;
  if (goesDown) pointer->pressed = pointer->held = true;
  if (event.kind == PointerEvent::Up) Lift(*pointer);

  const bool isPrimaryBusy = primary.held || primary.released;
  // A busy primary follows only its own pointer. A free one takes a new press or a hovering mouse,
  // but not a finger that was already down.
  if (isPrimaryBusy ? primary.id == event.id : goesDown || !(pointer->held || pointer->released)) primary = *pointer;
  return true;
}

Pointer* Input::FindPointer(int id) {
  const auto found = std::ranges::find(pointers, id, &Pointer::id);
  return found != pointers.end() ? &*found : nullptr;
}

void Input::ApplyKeys() {
  keysPressed.reset();
  keysReleased.reset();
  for (const auto [key, down] : keyEvents) {
    const auto index = static_cast<size_t>(key);
    // Repeats change nothing, while down and up in one frame set both marks.
    if (keysHeld[index] != down) (down ? keysPressed : keysReleased).set(index);
    keysHeld[index] = down;
  }
  keyEvents.clear();
}
