/*
 * Runs particle effects for a set time, then checks them by particle count or by the pixels they
 * colour. The fixture puts one system on an object under the downward camera of PictureTest; each
 * test configures it before the first frame, since emission begins with the frames that run.
 */
#include "engine/render/renderers/particle_system.h"

#include "engine/render/picture_test.h"

namespace {

class ParticleSystemTest : public PictureTest {
 protected:
  SceneObject& effect = Scene::Create("Effect");
  ParticleSystem& particles = effect.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstsAndRatesEmitOnTimeAndTheEffectEnds) {
  particles.bursts = {{5}, {7, 0.5f}};
  particles.rate = 10;
  particles.lifetime = 2;
  RunSeconds(0.25f);
  // The rate emits at 0, 0.1 and 0.2 s, so three have joined the first burst.
  EXPECT_EQ(particles.ParticleCount(), 5 + 3);
  RunSeconds(1.5f);
  // Only ten came from the rate in 1.75 s, because emission ends after one second. None has
  // outlived its 2 s yet.
  EXPECT_EQ(particles.ParticleCount(), 5 + 7 + 10);
  RunSeconds(1.3f);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopRepeatsUpToItsLimitUntilItIsStopped) {
  particles.loops = true;
  particles.bursts = {{4}};
  particles.lifetime = 10;
  particles.maxParticles = 14;
  RunSeconds(2.5f);
  // Bursts at 0, 1 and 2 s make 12. The next finds room for only two of its four.
  EXPECT_EQ(particles.ParticleCount(), 12);
  RunSeconds(2);
  EXPECT_EQ(particles.ParticleCount(), 14);
  particles.Stop();
  // Stopping ends emission but leaves living particles to age out.
  EXPECT_EQ(particles.ParticleCount(), 14);
  RunSeconds(10);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticleSystemTest, ReactivatingOrRestartingReplaysTheChildrenFromNothing) {
  auto& spray = effect.AddChild("Spray").Add<ParticleSystem>();
  spray.bursts = {{3}};
  RunFrames(5);
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_EQ(spray.ParticleCount(), 0);
  RunFrames();
  EXPECT_EQ(spray.ParticleCount(), 3);

  particles.Restart();
  EXPECT_EQ(spray.ParticleCount(), 0);
  RunFrames();
  EXPECT_EQ(spray.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, AParticleFliesUnderGravityAndDragAndChangesOverItsLife) {
  particles.bursts = {{1}};
  particles.shape = {.angle = 0, .axis = kForward};
  particles.speed = 4;
  particles.gravity = 10;
  particles.drag = 1;
  particles.size = 0.3f;
  particles.lifetime = 2;
  particles.colorOverLife = {{0, kRed}, {1, kBlue}};
  RunFrames();
  // Without followsEmitter, a particle already emitted stays on its own path when the effect
  // moves.
  effect.Move({50, 0, 0});
  RunFrames(59);

  Vec3 position;
  Vec3 velocity = kForward * 4.0f;
  // Integrates the same motion in 1000 steps of a millisecond, to compare with 60 frames. It ends
  // near z = 2.5, y = -3.7. One second is half the lifetime, hence the colour midway between red
  // and blue.
  for (int step = 0; step < 1000; ++step) {
    velocity += (kDown * 10.0f - velocity) * 0.001f;
    position += velocity * 0.001f;
  }
  EXPECT_THAT(SeenAt(position), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(SeenAt(position + kRight * 0.25f), LooksLike(kBlack));
}

TEST_F(ParticleSystemTest, EveryLookShowsAtItsSizeAndMayFollowItsEmitter) {
  using Look = ParticleSystem::Look;
  MeshBuilder cube;
  cube.Box(Vec3(1));
  particles.mesh = cube.Build();
  particles.material = Material::Unlit();
  particles.bursts = {{1}};
  particles.followsEmitter = true;
  particles.shape = {.angle = 90};
  particles.speed = 0.1f;
  particles.size = 0.5f;
  RunFrames();
  effect.SetPosition({1, 0, 0});
  // The scale doubles the size of 0.5 to 1, so the particle reaches 0.5 from its centre: 0.4 is
  // covered and 0.8 is not.
  effect.SetLocalScale(Vec3(2));

  for (const Look look : {Look::Billboard, Look::Stretched, Look::Flat, Look::Mesh}) {
    particles.look = look;
    EXPECT_THAT(SeenAt({1, 0, 0.4f}), LooksLike(kWhite)) << static_cast<int>(look);
    EXPECT_THAT(SeenAt({1, 0, 0.8f}), LooksLike(kBlack)) << static_cast<int>(look);
  }
}

}  // namespace
