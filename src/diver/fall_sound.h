#pragma once

#include <string_view>

/// The looping rush of air, which swells with the speed of the fall.
class FallSound {
 public:
  static constexpr std::string_view kName = "fall";
  static constexpr float kQuietDb = -40;

  void Start(float volumeDb = kQuietDb);
  void Follow(float verticalVelocity) const;  ///< Once per physics step.
  void Stop();
  void Forget() { channel = kNoChannel; }  ///< For when someone else has stopped the sound.

 private:
  static constexpr int kNoChannel = -1;

  bool OwnsChannel() const;

  int channel = kNoChannel;
};
