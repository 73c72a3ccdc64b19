/*
 * Drives small animations with a single component, which passes the real time since it was enabled
 * to a pose function. The pop-in, the pulse and the spin are just such functions, and each
 * computes its pose from the elapsed time alone, so a dropped frame causes no drift.
 */
#include "content/screens/motion.h"

namespace {

class Motion : public Component {
 public:
  std::function<void(SceneObject&, float)> pose;

 private:
  void OnEnable() override {
    startTime = Time::RealNow();
    // Poses the object at once, so that it is not seen in its old pose before the first update.
    pose(Object(), 0);
  }
  void OnAfterFrame() override { pose(Object(), static_cast<float>(Time::RealNow() - startTime)); }

  double startTime = 0;
};

}  // namespace

void AddMotion(UiParent target, std::function<void(SceneObject&, float)> pose) {
  // `OnEnable` calls `pose`, so it has to be set here, during the setup, and not after `Add`
  // returns.
  target.object.Add<Motion>([&pose](Motion& motion) { motion.pose = std::move(pose); });
}

void AddPopIn(UiParent target, float delay) {
  constexpr float kDuration = 0.32f;
  constexpr float kSwing = 2.2f;
  AddMotion(target, [delay](SceneObject& object, float seconds) {
    object.SetLocalScale(Vec3(Overshoot(Progress(seconds - delay, kDuration), kSwing)));
  });
}

void AddPulse(UiParent target, float amount, float period) {
  AddMotion(target, [=](SceneObject& object, float seconds) {
    // Swings from 1 to 1 + `amount` and back. With 0.12 and 0.9 the scale peaks at 1.12 after 0.45
    // seconds. It sets the whole scale, as `AddPopIn` does, so the two must not share an object.
    object.SetLocalScale(Vec3(1 + amount * (1 - std::cos(kTau * seconds / period)) / 2));
  });
}

void AddSpin(UiParent target, float degreesPerSecond) {
  AddMotion(target, [=](SceneObject& object, float seconds) {
    object.SetLocalRotation(Euler(0, 0, degreesPerSecond * seconds));
  });
}
