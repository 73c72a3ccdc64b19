#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tavix::HyperCasual {

/// Plays one of several effects, a little differently each time.
class SoundPlayer : public Component {
 public:
  std::vector<std::string> clipNames;
  float volumeMin = 0;  ///< Decibels.
  float volumeMax = 0;
  float pitchMin = 1;
  float pitchMax = 1;
  float delayMin = 0;  ///< Seconds.
  float delayMax = 0;
  bool manual = false;  ///< False also plays whenever it becomes active.

  void Play();

 protected:
  void OnEnable() override;
};

}  // namespace Tavix::HyperCasual
