#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/pending.h"

/// A sound from the asset "<path>.ogg".
struct AudioClip {
  std::string name;  ///< The last part of its path.
  int channels = 1;
  int sampleRate = 0;
  int64_t frameCount = 0;
  // At most one of these is filled, and neither when the output is silent.
  std::vector<int16_t> samples;  ///< Interleaved.
  std::string encoded;           ///< The file of a long clip, such as music, which is decoded as it plays.

  float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }  ///< Seconds.

  /// Null, with an error that names the file, when it is missing or damaged.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  static Pending<std::shared_ptr<const AudioClip>> LoadAsync(std::string path);
};
