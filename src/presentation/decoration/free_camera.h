#pragma once

#include "engine/scene/component.h"

/// Flies its object with the mouse and the keyboard, for looking around a scene.
class FreeCamera : public Component {
 public:
  bool enableInputCapture = true;      ///< While it runs, change this with `SetInputCapture`.
  bool holdRightMouseCapture = false;  ///< Otherwise a click captures the pointer until Escape.
  float lookSpeed = 5;
  float moveSpeed = 5;  ///< Metres a second, like the next.
  float sprintSpeed = 50;

  void SetInputCapture(bool enabled);

 private:
  void OnCreate() override { SetEnabled(enableInputCapture); }
  void OnDisable() override { Release(); }
  void OnFocus(bool focused) override;
  void OnFrame() override;
  void Capture();
  void Release();
  void Look();
  void Fly();

  bool isCaptured = false;
  float yaw = 0;
  float pitch = 0;
};
