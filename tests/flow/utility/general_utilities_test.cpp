/*
 * Checks a bounded priority queue, the text form of vectors and the collider helpers on small
 * inputs with known answers. The queue is run through one table of orderings, all filled with the
 * same four numbers, so the expected sequences differ by ordering alone. The collider tests build
 * real scene objects and also read the logged warnings and errors.
 */
#include "engine/render/modelling/primitives.h"
#include "flow/utility/collider_utility.h"
#include "flow/utility/priority_queue.h"
#include "flow/utility/vector_text_format.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

TEST(PriorityQueueTest, ItemsComeInTheChosenOrderAndLookingLeavesThemIn) {
  // A negative result puts the first argument ahead: 31 against 3 gives 1 - 3 = -2, so 31 leaves
  // first.
  const auto byLastDigit = [](int a, int b) { return a % 10 - b % 10; };
  const auto allEqual = [](int, int) { return 0; };
  // The first value is the capacity; the second picks descending (0), ascending (1) or a
  // comparison. Ties do not leave in the order they came: 3, 19, 31, 5 come out as 3, 5, 31, 19,
  // as when a binary heap moves its last item to the root after a pop.
  std::pair<PriorityQueue<int>, std::vector<int>> cases[] = {{{4, 0}, {31, 19, 5, 3}},
                                                             {{4, 1}, {3, 5, 19, 31}},
                                                             {{4, byLastDigit}, {31, 3, 5, 19}},
                                                             {{4, allEqual}, {3, 5, 31, 19}}};
  for (auto& [queue, order] : cases) {
    for (const int item : {3, 19, 31, 5}) queue.Push(item);
    // Four items fill the queue, so a fifth is refused and must leave the contents as they were.
    EXPECT_THROW(queue.Push(0), std::length_error);
    EXPECT_EQ(*queue.GetEnumerator().begin(), queue.Peek());
    // The array is already in leaving order, and the pops below prove that making it removed
    // nothing.
    EXPECT_EQ(queue.ToArray(), order);
    for (const int item : order) EXPECT_EQ(queue.Pop(), item);
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    EXPECT_THROW(queue.Peek(), std::out_of_range);
  }
}

TEST(VectorTextFormatTest, EveryComponentTakesTheFormat) {
  EXPECT_EQ(VectorTextFormat::ToString(Vec3(1, 2.5f, -3), "F1"), "(1.0, 2.5, -3.0)");
  // Both styles of format are understood, and a default quaternion is the identity with w written
  // last.
  EXPECT_EQ(VectorTextFormat::ToString(Quat(), ".0f"), "(0, 0, 0, 1)");
}

using ColliderUtilityTest = EngineTest;

TEST_F(ColliderUtilityTest, CollidersAreFittedToTheRendererAndResetOnlyOnRequest) {
  SceneObject& ball = CreateSphere("Ball");
  ball.SetLocalScale({2, 6, 4});
  const Handle<CapsuleCollider> capsule = ColliderUtility::AddOrGetCapsuleCollider(ball);
  ColliderUtility::AutoSizeCapsuleCollider(capsule, 0.5f);
  EXPECT_EQ(ColliderUtility::AddOrGetCapsuleCollider(ball), capsule);
  // The scaled ball measures 2 by 6 by 4. Half of the height 6 is 3; the wider side, 4, has a
  // radius of 2, and half of that is 1.
  EXPECT_THAT(Vec2(capsule->height, capsule->radius), IsNear(Vec2(3, 1), 0.05f));
  // Asking again without the flag kept the fitted size; with it the same capsule goes back to a
  // height of 2 and a radius of 0.5.
  ColliderUtility::AddOrGetCapsuleCollider(ball, true);
  EXPECT_EQ(Vec2(capsule->height, capsule->radius), Vec2(2, 0.5f));

  EXPECT_FALSE(ColliderUtility::AddOrGetBoxCollider(nullptr));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ColliderUtilityTest, SearchesEnterInactiveChildrenOnlyOnRequest) {
  SceneObject& body = Scene::Create("Body");
  const Handle<BoxCollider> box = body.AddChild("Hand").Add<BoxCollider>();
  box->Object().SetActive(false);
  EXPECT_FALSE(ColliderUtility::FindSpecificColliderInHierarchy<BoxCollider>(body));
  EXPECT_THAT(Warnings(), ElementsAre("[korvane] Body 階層で BoxCollider が見つかりません"));
  EXPECT_EQ(ColliderUtility::FindColliderInHierarchy(body, true).Get(), box.Get());

  Scene::NameLayer(5, "Limbs");
  ColliderUtility::SetColliderLayer(box, "Limbs");
  // An unknown layer name leaves the layer as it was, so it is still 5 below.
  ColliderUtility::SetColliderLayer(box, "Unknown");
  EXPECT_EQ(box->Object().layer, 5);
}

}  // namespace
