#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"

enum class Key { W, A, S, D, Q, E, Up, Down, Left, Right, LeftShift, Escape, MouseLeft, MouseRight, Count };
enum class InputAxis { Horizontal, Vertical, MouseX, MouseY };

/// The mouse or one finger, as of this frame.
struct Pointer {
  static constexpr int kMouse = -1;

  int id = kMouse;        ///< Fingers count from 0.
  Vec2 position;          ///< Screen pixels from the bottom left.
  bool pressed = false;   ///< Went down in this frame.
  bool held = false;      ///< Is down, or went down in this frame.
  bool released = false;  ///< Came up in this frame, which may be the frame of the press.
};

/// Input, polled once a frame. The primary pointer is whichever of the mouse and the fingers went down first; others
/// never disturb its gesture, and losing focus releases it.
class Input : public Subsystem<Input> {
 public:
  static bool Pressed() { return Primary().pressed; }
  static bool Held() { return Primary().held; }
  static bool Released() { return Primary().released; }
  static Vec2 Position() { return Primary().position; }
  static const Pointer& Primary() { return Current().primary; }

  /// The mouse, then each finger that is down or came up in this frame.
  static std::span<const Pointer> Pointers() { return Current().pointers; }
  static int TouchCount() { return static_cast<int>(Pointers().size()) - 1; }
  static float Wheel() { return Current().wheel; }  ///< Notches in this frame, positive away from the player.

  static bool Pressed(Key key) { return Current().keysPressed[static_cast<size_t>(key)]; }
  static bool Held(Key key) { return Current().keysHeld[static_cast<size_t>(key)]; }
  static bool Released(Key key) { return Current().keysReleased[static_cast<size_t>(key)]; }
  static float Value(InputAxis axis);

  /// A locked pointer is hidden and reports only motion.
  static bool IsPointerLocked() { return Current().isPointerLocked; }
  static void SetPointerLocked(bool locked) { Current().isPointerLocked = locked; }

  // For the hosts, which may report at any time; the game sees it from the next `BeginFrame` on.
  void OnPointerDown(int id, Vec2 position) { events.push_back({PointerEvent::Down, id, position}); }
  void OnPointerMove(int id, Vec2 position) { events.push_back({PointerEvent::Move, id, position}); }
  void OnPointerUp(int id, Vec2 position) { events.push_back({PointerEvent::Up, id, position}); }
  void OnKey(Key key, bool down) { keyEvents.push_back({key, down}); }
  void OnMouseMotion(Vec2 pixels) { nextMotion += pixels; }
  void OnWheel(float notches) { nextWheel += notches; }
  void ReleaseAll();
  void BeginFrame();

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;
  struct PointerEvent {
    enum Kind { Down, Move, Up, AllUp } kind;
    int id;
    Vec2 position;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };

  bool Apply(const PointerEvent& event);
  Pointer* FindPointer(int id);
  void ApplyKeys();

  std::vector<PointerEvent> events;
  std::vector<KeyEvent> keyEvents;
  std::vector<Pointer> pointers{Pointer{}};
  Pointer primary;
  Keys keysPressed, keysHeld, keysReleased;
  Vec2 motion, nextMotion;
  float wheel = 0, nextWheel = 0;
  bool isPointerLocked = false;
};
