#include "presentation/happenings/falling_rock.h"

#include "engine/physics/collider.h"
#include "flow/water/water_splash.h"
#include "presentation/stagecraft.h"

void FallingRock::OnStart() {
  _waterSplash = FindTagged<WaterSplash>(waterTag);
  Object().DestroyAfter(autoDestroyTime);
}

void FallingRock::OnTriggerEnter(Collider& other) {
  if (_hasHitWater || other.Object().tag != waterTag) return;
  _hasHitWater = true;
  if (_waterSplash) _waterSplash->PlaySplashAt(Object().Position());
  Object().DestroyAfter(destroyDelayAfterWater);
}
