/*
 * Turns each new press into a digit and keeps as many of the latest as the password has
 * characters, comparing after each press.
 */
#include "services/debug/hidden_command.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Tavix {

Handle<Camera> HiddenCommand::eventCamera() const { return camera ? camera : Camera::Main(); }

void HiddenCommand::Raycast(const PointerEvent& pointer, std::vector<PointerHit>&) {
  if (!pointer.isDown) return;
  const auto [lastDown, isNew] = down.try_emplace(pointer.id);
  // Down in this frame or the last means still held: after frame 10, a call in frame 11 is no new
  // press, one in frame 12 is.
  const bool wasDown = !isNew && lastDown->second + 1 >= Time::FrameCount();
  lastDown->second = Time::FrameCount();
  if (!wasDown) OnPress(pointer.position);
}

void HiddenCommand::OnPress(Vec2 position) {
  if (word.empty() || !Rect{{0, 0}, Screen::Size()}.Contains(position)) return;
  const glm::ivec2 cell = position * 3.0f / Screen::Size();
  word.erase(word.begin());
  // Column 2 of row 1 gives '1' + 2 + 3 = '6'.
  word += static_cast<char>('1' + cell.x + 3 * cell.y);
  if (word == password && onMatch) onMatch();
}

}  // namespace Tavix
