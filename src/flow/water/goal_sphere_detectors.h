/*
 * Turns trigger entries into calls on the goal system. The method to call is a template argument,
 * so the two detectors differ in nothing but what they report.
 */
#pragma once

#include "engine/physics/collider.h"
#include "flow/water/goal_sphere_system.h"

/// Tells the goal system of each solid collider that enters its sphere.
template <void (GoalSphereSystem::*report)(Collider&)>
class SphereDetector : public Component {
 public:
  Handle<GoalSphereSystem> goalSystem;

  void Initialize(Handle<GoalSphereSystem> system) { goalSystem = system; }

 private:
  void OnTriggerEnter(Collider& other) override {
    // Skipping triggers also keeps the two concentric spheres from reporting each other.
    if (!other.isTrigger && goalSystem) (*goalSystem.*report)(other);
  }
};

class GoalSphereDetector : public SphereDetector<&GoalSphereSystem::OnPlayerReachedGoal> {};
class PerfectSphereDetector : public SphereDetector<&GoalSphereSystem::OnPlayerReachedPerfectGoal> {};
