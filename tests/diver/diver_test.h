#pragma once

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "support/play_test.h"

/// The real scene over a plank, with the diver's state at hand.
class DiverTest : public PlayTest {
 protected:
  static inline const Vec2 kFinger{540, 900};

  /// Plays up to the moment at which the diver may jump.
  void ReadyDiver(const TestTable& table, Flick throwing = {}) {
    Launch(table);
    if (View().StoneInHand()) ThrowStone(throwing);
  }

  /// Runs up to the take-off and returns its velocity.
  Vec3 AwaitTakeOff() {
    RunUntilPhase(Phase::Diving);
    return Velocity();
  }

  /// Runs until the feet pass the water's height, and returns where they do.
  Vec3 AwaitSplash() {
    const float water = View().WaterHeight();
    Vec3 above = Diver().Position();
    while (Diver().Position().y > water) {
      above = Diver().Position();
      RunFrames();
    }
    return Lerp(above, Diver().Position(), InverseLerp(above.y, Diver().Position().y, water));
  }

  Vec3 Velocity() const { return DiverPart<RigidBody>().Velocity(); }
  JumpHumanFlickJumpController& Jumper() const { return *View().Diver(); }
  static ParabolicJumpTrajectory& Aim() { return *ParabolicJumpTrajectory::Instance; }

  /// From now on `LevelOf` knows the sounds that start.
  void ListenToSounds() {
    Audio::SetPlayObserver([this](const AudioSource& source) {
      sources[source.Clip()->name] = &source;
      SoundsPlayed().push_back(source.Clip()->name);
    });
  }
  /// The linear volume; 0 when the sound is not playing.
  float LevelOf(const std::string& sound) const {
    const auto found = sources.find(sound);
    const AudioSource* source = found != sources.end() ? found->second : nullptr;
    return source && source->IsPlaying() && source->Clip()->name == sound ? source->Volume() : 0;
  }

 private:
  std::map<std::string, const AudioSource*> sources;
};
