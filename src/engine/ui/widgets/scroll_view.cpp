#include "engine/ui/widgets/scroll_view.h"

namespace {

constexpr float kFriction = 2.5f;       ///< A fling loses speed at this rate each second.
constexpr float kStopSpeed = 10;        ///< Canvas units a second.
constexpr float kLongestStretch = 260;  ///< How far a drag can pull the content past an end.
constexpr float kReturnTime = 0.1f;
constexpr float kSpeedMemory = 0.04f;  ///< Seconds of a drag that set the speed of its fling.

}  // namespace

float ScrollView::MaxOffset() const {
  return std::max(0.0f, content->Size().y - UiRect::FrameOf(Object()).rect.Size().y);
}

void ScrollView::ScrollTo(float offset) {
  content->position.y = std::clamp(offset, 0.0f, MaxOffset());
  speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  isDragged = true;
  dragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const Transform2D toScreen = UiRect::FrameOf(Object()).toScreen;
  if (toScreen.Determinant() == 0) return;
  dragOffset += toScreen.Undo(toScreen.origin + pointer.delta).y;

  const float inside = std::clamp(dragOffset, 0.0f, MaxOffset());
  const float offset = inside + kLongestStretch * std::tanh((dragOffset - inside) / (2 * kLongestStretch));
  if (const float seconds = Time::RealDelta(); seconds > 0) {
    speed = Lerp(speed, (offset - Offset()) / seconds, seconds / kSpeedMemory);
  }
  content->position.y = offset;
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * wheelStep); }

void ScrollView::OnFrame() {
  if (!content) return;
  const float range = MaxOffset();  // Once, because measuring the content lays all of it out.
  if (!isDragged) Coast(Time::RealDelta(), range);
  if (thumb) PlaceThumb(range);
}

void ScrollView::OnDisable() {
  isDragged = false;
  speed = 0;
}

void ScrollView::Coast(float seconds, float range) {
  float& offset = content->position.y;
  const float inside = std::clamp(offset, 0.0f, range);
  if (offset != inside) {
    offset = SmoothDamp(offset, inside, speed, kReturnTime, seconds);
    if (std::abs(offset - inside) < 0.5f) ScrollTo(inside);
    return;
  }
  offset += speed * seconds;
  speed = std::abs(speed) < kStopSpeed ? 0 : speed * std::exp(-kFriction * seconds);
}

void ScrollView::PlaceThumb(float range) {
  const float hiddenShare = range > 0 ? range / (range + UiRect::FrameOf(Object()).rect.Size().y) : 0;
  const float above = hiddenShare * InverseLerp(0, range, Offset());
  thumb->anchorMax.y = 1 - above;
  thumb->anchorMin.y = hiddenShare - above;
}
