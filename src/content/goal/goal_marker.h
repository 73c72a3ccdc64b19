#pragma once

#include "engine/scene/object_template.h"

/// The goal as the player sees it, in metres. The spheres that judge the dive are made to the same measures.
inline constexpr float kGoalRadius = 2;
inline constexpr float kPerfectRadius = 0.9f;

/// The target that floats where a stone landed: a life ring around a golden centre, pointed out by arrows.
Template GoalMarkerTemplate();
/// The ring that leaps off the water at the landing.
Template LandingRingTemplate();
