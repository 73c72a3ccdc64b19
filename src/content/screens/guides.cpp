/*
 * Builds the hints that lie over the game: the swipe guide, the steering arrows, the power gauge,
 * the lessons and the risky dive notice. BuildGuides puts them on one canvas and hands the
 * UIManager those it has fields for; the gauge and the lessons are left to themselves. Controllers
 * move the parent rectangles, and small motions added here correct what that does to the children.
 */
#include "content/screens/guides.h"

#include "content/screens/lessons.h"
#include "content/screens/widgets.h"
#include "diver/aiming/arrow_jump_input_ui.h"
#include "diver/jump_direction_arrow.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "interface/swipe_guide_ui.h"
#include "interface/ui_manager.h"

namespace {

SwipeGuideUI& AddSwipeGuide(SceneObject& canvas) {
  SceneObject& guide = AddRect(canvas, "SwipeGuide");
  // Off centre, so that it hides neither the diver nor the goal.
  Image& arrow = AddIcon(guide, "Arrow", Place::Centered({170, 340}, {250, 110}), "ui/swipe_arrow");

  // The arrow is mirrored for a downward swipe; the hand at its tail stays upright.
  SceneObject& fingertip = AddRect(arrow, "Fingertip", Place::At(Anchor::Bottom, {0, 44}, {}));
  Image& hand = AddIcon(fingertip, "Hand", Place::Centered({200, 240}).Pivoted({0.34f, 0.93f}), "ui/hand");
  hand.Object().SetLocalRotation(Euler(0, 0, 32));
  AddMotion(fingertip, [](SceneObject& object, float) {
    // Takes over only the sign of the arrow's scale. Mirrored, the arrow has a negative Y scale,
    // and -1 * -1 = 1 turns the hand upright again.
    object.SetLocalScale({1, std::copysign(1.0f, object.Parent()->LocalScale().y), 1});
  });

  return guide.Add<SwipeGuideUI>([&](SwipeGuideUI& swipe) {
    swipe.arrowTransform = arrow.Rectangle();
    swipe.canvasGroup = guide.Add<UiGroup>();
    swipe.moveDistance = 170;
    swipe.animationDuration = 1;
  });
}

/// After a strike the diver's object falls on unseen, and the ragdoll is the one to steer.
void FollowRagdoll(JumpDirectionArrow& direction) {
  // Runs as a motion, so the switch comes at the first call that finds both a collision and a
  // ragdoll. From then on the target is the hips, and a target without a detector is left as it
  // is.
  if (!direction.playerTransform) return;
  const auto impact = direction.playerTransform->Get<JumpHumanCliffImpactDetector>();
  if (impact && impact->HasCollided() && impact->ragdollObject) {
    direction.playerTransform = impact->ragdollObject->FindDescendant("rig1_Hips");
  }
}

JumpDirectionArrow& AddDirectionArrow(SceneObject& canvas) {
  SceneObject& pointer = AddRect(canvas, "JumpDirection");
  // One on each side, wherever they point, since the diver's legs lie in the middle.
  SceneObject& arrows = AddRect(pointer, "Arrows", Place::Centered({}));
  for (const Vec3& side : {kRight, -kRight}) {
    Image& arrow = AddIcon(arrows, "Arrow", Place::Centered(Vec2(96)), "ui/direction_arrow");
    AddMotion(arrow, [side](SceneObject& object, float) {
      // Undoes the parent's turn for the position alone, so the arrow points the new way but stays
      // 230 to its side. With the parent at 90 degrees, the right arrow gets (0, -230), which the
      // parent turns back to (230, 0).
      object.Get<UiRect>()->position = Vec2(glm::inverse(object.Parent()->LocalRotation()) * side) * 230.0f;
    });
  }
  auto& direction = pointer.Add<JumpDirectionArrow>([&](JumpDirectionArrow& made) {
    made.arrowTransform = arrows.Get<UiRect>();
    made.canvasGroup = pointer.Add<UiGroup>();
    made.arrowOffsetDistance = 40;
    made.moveDistance = 50;
    made.animationDuration = 0.6f;  // It finds its place anew only once a cycle.
  });
  AddMotion(pointer, [](SceneObject& object, float) { FollowRagdoll(*object.Get<JumpDirectionArrow>()); });
  return direction;
}

void AddPowerGauge(SceneObject& canvas) {
  SceneObject& holder = AddRect(canvas, "ArrowJump");
  SceneObject& root = AddRect(holder, "Gauge", Place::Centered({}, {0, -260}));
  // The pivot lies 0.02 * 440 = 8.8 below the lower edge, so the gauge swings about the hub and
  // not about its own middle.
  SceneObject& pivot = AddRect(root, "Pivot", Place::Centered({200, 440}).Pivoted({0.5f, -0.02f}));
  AddIcon(pivot, "Frame", Place::Fill(), "ui/gauge_frame");
  Image& power = AddIcon(pivot, "Power", Place::Fill(20), "ui/gauge_fill");
  // The bottom is the end at the hub, so power grows outwards.
  power.fill = Image::Fill::FromBottom;
  Image& hub = AddImage(root, "Hub", Place::Centered(Vec2(96)), Sprite::Disc(), Theme::kInk);
  AddImage(hub, "Cap", Place::Fill(8), Sprite::Disc());
  // Only the gauge is hidden. The holder stays active, as it carries the component that has the
  // gauge to show.
  root.SetActive(false);

  holder.Add<ArrowJumpInputUI>([&](ArrowJumpInputUI& gauge) {
    gauge.arrowUIRoot = root;
    gauge.arrowPivot = pivot;
    gauge.greenFillImage = power;
    gauge.powerColors = {Theme::kSlate.base, Theme::kSea.base, Theme::kLeaf.base, Theme::kSun.base, Theme::kCoral.base};
  });
}

Label& AddRiskyDiveNotice(SceneObject& canvas) {
  TextStyle style = Theme::Outlined(124);
  style.outlineColor = kWhite;  // The letters blink between two reds.
  Label& notice = AddLabel(canvas, "RiskyDive", Place::Centered({900, 170}, {0, 420}), "RISKY DIVE!", style);
  notice.Object().SetLocalRotation(Euler(0, 0, 5));
  AddPopIn(notice);
  return notice;
}

}  // namespace

void BuildGuides(SceneObject& canvas, UIManager& ui) {
  ui.swipeGuideUI = AddSwipeGuide(canvas);
  ui.jumpDirectionArrow = AddDirectionArrow(canvas);
  AddPowerGauge(canvas);
  AddLessons(canvas);
  ui.riskyDiveNotificationText = AddRiskyDiveNotice(canvas);
  ui.fastForwardIcon =
      AddIcon(canvas, "FastForward", Place::At(Anchor::Bottom, {0, 480}, {220, 165}), "ui/fast_forward");
}
