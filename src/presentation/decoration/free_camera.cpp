/*
 * Steers and moves the object only while the pointer is captured. A mouse press starts the
 * capture; Escape, loss of focus, disabling or, in the hold mode, letting go of the right button
 * ends it.
 */
#include "presentation/decoration/free_camera.h"

#include "engine/platform/input.h"

void FreeCamera::SetInputCapture(bool enabled) {
  enableInputCapture = enabled;
  SetEnabled(enabled);
}

void FreeCamera::OnFocus(bool focused) {
  if (!focused) Release();
}

void FreeCamera::OnFrame() {
  if (!isCaptured && Input::Pressed(holdRightMouseCapture ? Key::MouseRight : Key::MouseLeft)) Capture();
  if (Input::Pressed(Key::Escape) || (holdRightMouseCapture && Input::Released(Key::MouseRight))) Release();
  if (!isCaptured) return;
  Look();
  Fly();
}

void FreeCamera::Capture() {
  isCaptured = true;
  Input::SetPointerLocked(true);
  // Starting from the present rotation keeps the view from jumping at the first Look.
  const Vec3 angles = ToEuler(Object().Rotation());
  yaw = angles.y;
  pitch = angles.x;
}

void FreeCamera::Release() {
  // The pointer is unlocked only if this camera had captured it, so repeated calls do no harm.
  if (std::exchange(isCaptured, false)) Input::SetPointerLocked(false);
}

void FreeCamera::Look() {
  yaw = std::fmod(yaw + Input::Value(InputAxis::MouseX) * lookSpeed, 360.0f);
  pitch = std::fmod(pitch - Input::Value(InputAxis::MouseY) * lookSpeed, 360.0f);
  Object().SetRotation(Euler(pitch, yaw, 0));
}

void FreeCamera::Fly() {
  // E alone gives 1, Q alone -1, and both together cancel out.
  const auto climb = static_cast<float>(Input::Held(Key::E) - Input::Held(Key::Q));
  const Vec3 direction = Object().Forward() * Input::Value(InputAxis::Vertical) +
                         Object().Right() * Input::Value(InputAxis::Horizontal) + kUp * climb;
  Object().Move(direction * ((Input::Held(Key::LeftShift) ? sprintSpeed : moveSpeed) * Time::Delta()));
}
