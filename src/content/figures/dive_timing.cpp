/*
 * Looks for water below a falling body each frame and passes the result to the animator as two
 * flags, which the dive graph uses to start the plunge and the pull-out.
 */
#include "content/figures/dive_timing.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "flow/scene_contract.h"

void DiveTiming::OnFrame() {
  const Vec3 feet = Object().Position();
  const float sinkSpeed = -body->Velocity().y;
  if (body->IsKinematic()) {
    // A kinematic body is not in flight, so the height found for the last dive is forgotten and
    // the next one searches afresh.
    surfaceHeight.reset();
  } else if (!surfaceHeight && sinkSpeed > 0) {
    // The distance fallen within `lead` seconds, v * t + g * t² / 2. Sinking at 2 m/s under a
    // gravity of -10, 0.7 s gives (2 + 3.5) * 0.7 = 3.85 m. Once found, the height is kept, so
    // `kNearWater` does not flicker.
    const float drop = (sinkSpeed - Physics::Gravity().y * lead / 2) * lead;
    if (const auto hit = Physics::CastRay({feet, kDown}, drop, MaskOf(Layer::kWater))) surfaceHeight = hit->point.y;
  }
  animator->SetBool(kNearWater, surfaceHeight.has_value());
  animator->SetBool(kUnderWater, surfaceHeight && feet.y < *surfaceHeight);
}
