#pragma once

#include <vector>

#include "engine/core/subsystem.h"
#include "engine/scene/handle.h"

class Animator;

/// Runs the live animators once a frame.
class Animation : public Subsystem<Animation> {
 public:
  void Add(Animator& animator);
  void Advance(float seconds);

 private:
  std::vector<Handle<Animator>> animators;
};
