/*
 * Plays whole levels with a chosen happening and checks that it performs in view, restarts on a
 * retry and gives the stage back afterwards. A test launches a stage, lets the driver dive on or
 * beside the goal, then waits for the result or the next attempt. Global scene state is compared
 * through `Ambience` snapshots, and values that change from frame to frame are gathered in
 * `driver->afterFrame`. Sounds are judged by the list of names played so far, which goes on
 * growing across attempts.
 */
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/platform/store.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/widgets/label.h"
#include "flow/game_sound.h"
#include "interface/ui_manager.h"
#include "presentation/happenings/base_happening_controller.h"
#include "presentation/happenings/falling_rock.h"
#include "presentation/happenings/happening_definition.h"
#include "presentation/happenings/happening_manager.h"
#include "presentation/happenings/shark_happening_controller.h"
#include "presentation/spectacle_test.h"
#include "presentation/stagecraft.h"

namespace {

/// What a happening may change about the stage, and must give back.
struct Ambience {
  // The initialisers read the live scene, so declaring an `Ambience` takes the snapshot at that
  // moment. A stage must be launched first, because the tagged light and water plane are
  // dereferenced unchecked.
  Fog fog = Environment::Current().fog;
  float sunlight = FindTagged<Light>(Tag::kMainLight)->intensity;
  Color seaColor = FindTagged<Renderer>(Tag::kWaterPlane)->material->MainColor();
  bool hasMusic = IsMusicPlaying();

  // Memberwise and exact, floats included: a fog or light value that is given back only nearly
  // right counts as changed.
  bool operator==(const Ambience&) const = default;
};

class HappeningsTest : public SpectacleTest {
 protected:
  // Inactive objects are searched too, since a happening may be switched off while it waits, as
  // the car is before each dive.
  static Handle<BaseHappeningController> Happening() { return Scene::Find<BaseHappeningController>(Inactive::Include); }
  // Read from the store and not from the header label, so it tells what has been saved and not
  // what is being shown.
  static int MovieCoins() { return Store::GetInt("ZumoClip_MovieClipCoin"); }

  /// Until the attempt is decided: for how long some part of `T`'s kind is shown, on screen and above the water.
  template <class T>
  float SecondsInView() {
    // The actor's own position stands for all of it: a large actor whose edge is in view but whose
    // origin is not does not count.
    const auto isSeen = [this](Handle<T> actor) {
      const Vec3 position = actor->Object().Position();
      const bool isShown = actor->Object().template GetInChildren<Renderer>()->IsEnabled();
      return isShown && position.y > View().WaterHeight() && IsInView(position);
    };
    float seconds = 0;
    // A frame adds its duration once, however many actors are seen: three rocks in view for 0.1 s
    // add 0.1 s, not 0.3 s.
    driver->afterFrame = [&] { seconds += std::ranges::any_of(Scene::FindAll<T>(), isSeen) ? Time::Delta() : 0; };
    RunUntilResult();
    // The hook refers to locals of this function, so it has to be emptied before they go out of
    // scope.
    driver->afterFrame = {};
    return seconds;
  }
};

class EveryHappeningTest : public HappeningsTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryHappeningTest, OutlastsARetryPaysOnceAndLeavesTheNextLevelAsItWas) {
  LaunchStage({});
  // Taken on a stage whose lottery table is empty, so this is the look without a happening.
  const Ambience fair;
  LaunchStage({GetParam()});
  const Handle<BaseHappeningController> happening = Happening();
  ASSERT_TRUE(happening);
  EXPECT_TRUE(happening->Definition()->ResultIcon());
  const Ambience during;
  // Fog and the red sea must alter the ambience, and the other five must leave it exactly alone.
  EXPECT_EQ(during == fair, GetParam() != "Fog" && GetParam() != "RedSea");

  // Six metres beside the goal is a miss, so the level stays at 1 and the same happening has to
  // serve again.
  Dive(6);
  EXPECT_TRUE(happening->IsExecuting());
  RunUntilNextAttempt();
  ASSERT_EQ(Level(), 1);
  // The handle dates from before the retry, so this shows that the object itself survived and was
  // not replaced by a new one.
  ASSERT_TRUE(happening);
  EXPECT_TRUE(happening->IsIdling());
  EXPECT_TRUE(Ambience() == during);
  EXPECT_EQ(MovieCoins(), 0);

  Dive();
  EXPECT_TRUE(happening->IsExecuting());
  ASSERT_EQ(RunUntilResult(), Phase::Cleared);
  driver->RunSeconds(0.5f);
  // 71 coins: the happening's reward of 70 and one more. The header shows them before the next
  // attempt begins, and the store is checked after it.
  EXPECT_EQ(UIManager::Instance->headerMovieCoinNumText->Text(), std::to_string(1 + kReward));
  RunUntilNextAttempt();
  driver->RunSeconds(1);
  ASSERT_EQ(Level(), 2);
  EXPECT_EQ(MovieCoins(), 1 + kReward);
  // The second level draws no happening, so the ambience must equal the snapshot from the stage
  // without one.
  EXPECT_TRUE(Ambience() == fair);
  EXPECT_THAT(HappeningManager::Instance->Object().Children(), testing::IsEmpty());
  EXPECT_FALSE(Scene::Find<FallingRock>());
}

// The empty first argument leaves out the suite prefix, and the lambda names each case after its
// happening, which works because test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryHappeningTest,
                         testing::Values("Cat", "UFO", "Shark", "Fog", "Rockfall", "RedSea", "Car"),
                         [](const auto& happening) { return happening.param; });

TEST_F(HappeningsTest, TheActorsPerformWhereTheCameraLooksAtEveryDepth) {
  for (const std::string name : {"Cat", "UFO", "Shark", "Rockfall", "Car"}) {
    for (const float waterHeight : {-14.0f, -70.0f, -150.0f}) {
      SCOPED_TRACE(fmt::format("{} over water at {}", name, waterHeight));
      LaunchStage({name, waterHeight});
      if (name == "Cat" || name == "UFO") {
        EXPECT_TRUE(IsInView(Happening()->Object().Position()));
      }
      Dive();
      // The rocks are objects apart from their controller, so for the rockfall they are what is
      // watched. `SecondsInView` itself runs the attempt to its result, which the next line then
      // checks.
      EXPECT_GT(name == "Rockfall" ? SecondsInView<FallingRock>() : SecondsInView<BaseHappeningController>(), 0.8f);
      EXPECT_EQ(CurrentPhase(), Phase::Cleared);
    }
  }
}

TEST_F(HappeningsTest, TheUnderwaterViewKeepsOutOfTheSharkThatLeapsBesideTheGoal) {
  for (const float waterHeight : {-14.0f, -44.0f, -70.0f, -150.0f}) {
    SCOPED_TRACE(fmt::format("over water at {}", waterHeight));
    LaunchStage({"Shark", waterHeight});
    const SceneObject& shark = Scene::Find<SharkHappeningController>(Inactive::Include)->Object();
    float nearest = std::numeric_limits<float>::infinity();
    driver->afterFrame = [&] {
      const Vec3 eye = Camera::Main()->Object().Position();
      // Only frames with the camera under water and the shark active count. The distance is taken
      // horizontally, so it is measured to the whole column of the leap, whatever the shark's
      // height.
      if (eye.y > View().WaterHeight() || !shark.IsActive()) return;
      nearest = std::min(nearest, Distance(Horizontal(eye), Horizontal(shark.Position())));
    };
    Dive();
    ASSERT_EQ(RunUntilResult(), Phase::Cleared);
    // The hook stays on past the result, so the view after the clear is measured as well.
    driver->RunSeconds(3);
    driver->afterFrame = {};
    EXPECT_GT(nearest, 3.5f) << "metres between the camera and the column in which the shark leaps";
  }
}

TEST_F(HappeningsTest, FogNeverHidesTheGoal) {
  LaunchStage({"Fog"});
  ThrowStone();
  const Handle<SceneObject> buoy = Scene::FindNamed("Buoy");
  ASSERT_TRUE(buoy);
  for (const Handle<Renderer> renderer : buoy->GetAllInChildren<Renderer>()) {
    EXPECT_TRUE(renderer->material && !renderer->material->isFogged) << renderer->Object().name;
  }
}

TEST_F(HappeningsTest, TheCatNeverMewsTheSameTwiceAndFallsSilentWhenItLeaps) {
  const auto mews = [this] {
    std::vector<std::string> played = SoundsPlayed();
    std::erase_if(played, [](const std::string& sound) { return !sound.starts_with("cat"); });
    return played;
  };
  LaunchStage({"Cat"});
  driver->RunSeconds(40);
  Dive(6);
  const std::vector<std::string> beforeTheLeap = mews();
  EXPECT_GT(beforeTheLeap.size(), 15);
  // `adjacent_find` looks for equal neighbours only: a mew may come back later, just not directly
  // after itself.
  EXPECT_EQ(std::ranges::adjacent_find(beforeTheLeap), beforeTheLeap.end());

  RunUntilNextAttempt();
  driver->RunSeconds(10);
  // The history is not emptied by a retry, so equal lists mean that neither the leap nor the ten
  // seconds afterwards added a mew.
  EXPECT_EQ(mews(), beforeTheLeap);
  EXPECT_NEAR(Happening()->Object().Position().y, View().WaterHeight(), 1) << "it swims";
}

TEST_F(HappeningsTest, RocksFallAsSoonAsThePlayerAimsAndAfreshOnARetry) {
  LaunchStage({"Rockfall"});
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(Scene::Find<FallingRock>());
    ThrowStone();
    // The aim is held for a second before the release, which shows that aiming alone brings the
    // rocks down.
    driver->AimAt(Goal() + kRight * 6.0f);
    driver->RunSeconds(1);
    EXPECT_TRUE(Scene::Find<FallingRock>());
    driver->Release();
    RunUntilNextAttempt();
    // The count runs over both attempts: 1 after the first and 2 after the second, so one rockfall
    // per attempt.
    EXPECT_EQ(TimesPlayed("rockfall"), attempt) << "the jump does not set it off again";
  }
}

TEST_F(HappeningsTest, TheCarSplashesDownBesideTheLandingPointOnEveryAttempt) {
  LaunchStage({"Car"});
  const SceneObject& car = Happening()->Object();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(car.IsActive());
    Dive(6);
    // The sound count marks the start of this attempt's drive. Without that wait, the check of the
    // car's height could be met by a position from before it.
    ASSERT_TRUE(driver->RunUntil([&] { return TimesPlayed("car") == attempt; }));
    ASSERT_TRUE(driver->RunUntil([&] { return car.Position().y < View().WaterHeight(); }));

    const Vec3 miss = car.Position() - *PredictedLanding();
    // The car may come down on either side, 2.0 to 2.6 metres away, hence the absolute value.
    EXPECT_NEAR(std::abs(miss.x), 2.3f, 0.3f);
    EXPECT_NEAR(miss.z, 0, 0.3f);
    EXPECT_THAT(Scene::FindNamed("SharkSplash")->Children()[0]->Position(), IsNear(car.Position(), 2));
    RunUntilNextAttempt();
  }
}

}  // namespace
