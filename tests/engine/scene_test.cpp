/*
 * Builds small scenes, runs them with Begin and then Step, and judges them by what components
 * write or do in their hooks, in which order. Other tests read poses back through parents, or feed
 * boxes to the functions that tell what stands in a light's way, what part of a box a light sees
 * and what covers leave of an area. Those geometry tests walk through tables whose case names are
 * printed on failure.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace ondrevo {
namespace {

using testing::ElementsAre;

/// Writes its hooks into a shared journal.
class Witness final : public Component {
 public:
  // The journal is only referred to. The tests declare it after their scene, so it is destroyed
  // first, and no hook that runs while the scene is torn down may write to it.
  explicit Witness(std::vector<std::string>& journal) : _journal(journal) {}

 private:
  void Note(const char* hook) { _journal.push_back(GetObject().name + " " + hook); }
  void Created() override { Note("created"); }
  void Started() override { Note("started"); }
  void Update() override { Note("updated"); }

  std::vector<std::string>& _journal;
};

TEST(Scene, CreatesAllThenStartsAllAndWakesInactiveObjectsLater) {
  Scene scene;
  std::vector<std::string> journal;
  scene.AddObject("a").Add<Witness>(journal);
  auto& b = scene.AddObject("b").Add<Witness>(journal);
  Object& shelf = scene.AddObject("shelf");
  // The child stays active by its own flag, yet its parent being switched off keeps its hooks from
  // running in Begin.
  shelf.AddChild("late").Add<Witness>(journal);
  shelf.SetActive(false);

  scene.Begin();
  EXPECT_THAT(journal, ElementsAre("a created", "b created", "a started", "b started"));
  EXPECT_TRUE(shelf.Find("late")->ActiveSelf());
  EXPECT_FALSE(shelf.Find("late")->ActiveInHierarchy());

  journal.clear();
  // Disabling a component stops its updates but leaves its object active. The late witness catches
  // up on created and started before the round of updates begins.
  b.enabled = false;
  shelf.SetActive(true);
  scene.Step(0.1);
  EXPECT_THAT(journal, ElementsAre("late created", "late started", "a updated", "late updated"));
}

TEST(Scene, ObjectsPutAwayAndBackUpdateAgainInTheOrderTheyWereAdded) {
  Scene scene;
  std::vector<std::string> journal;
  std::vector<Object*> objects;
  for (const char* name : {"a", "b", "c"}) objects.push_back(&scene.AddObject(name));
  for (Object* object : objects) object->Add<Witness>(journal);
  Object& a = *objects[0];
  Object& b = *objects[1];
  Object& c = *objects[2];
  scene.Begin();
  const auto step = [&] {
    journal.clear();
    scene.Step(0.1);
    return journal;
  };
  // Both objects come back in the order b, a. A list that merely appended what is switched on
  // would update them that way round, not as a, b.
  b.SetActive(false);
  a.SetActive(false);
  EXPECT_THAT(step(), ElementsAre("c updated"));
  c.Get<Witness>()->enabled = false;
  b.SetActive(true);
  a.SetActive(true);
  c.SetActive(false);
  c.SetActive(true);
  EXPECT_THAT(step(), ElementsAre("a updated", "b updated"));
  c.Get<Witness>()->enabled = true;
  b.SetActive(false);
  EXPECT_THAT(step(), ElementsAre("a updated", "c updated"));
  // Switching on and off between two steps must leave no trace, and the next switch-on must list b
  // once, not twice.
  b.SetActive(true);
  b.SetActive(false);
  EXPECT_THAT(step(), ElementsAre("a updated", "c updated"));
  b.SetActive(true);
  EXPECT_THAT(step(), ElementsAre("a updated", "b updated", "c updated"));
}

/// Runs an action in its update.
class Trigger final : public Component {
 public:
  std::function<void()> action;

 private:
  void Update() override { action(); }
};

TEST(Scene, WhatAnUpdateSwitchesOnIsUpdatedInTheSameRoundOnlyIfItComesLater) {
  Scene scene;
  std::vector<std::string> journal;
  Object& early = scene.AddObject("early");
  early.Add<Witness>(journal);
  auto& trigger = scene.AddObject("trigger").Add<Trigger>();
  Object& late = scene.AddObject("late");
  late.Add<Witness>(journal);
  trigger.action = [] {};
  scene.Begin();
  early.SetActive(false);
  late.SetActive(false);
  scene.Step(0.1);
  journal.clear();
  // When this runs, the round has passed early's place but not yet reached late's, so early gets
  // no update in this step.
  trigger.action = [&] {
    early.SetActive(true);
    late.SetActive(true);
    trigger.action = [] {};
  };
  scene.Step(0.1);
  EXPECT_THAT(journal, ElementsAre("late updated"));
}

TEST(Scene, DestroysAtTheEndOfTheFrameAndReferencesThenTestEmpty) {
  Scene scene;
  Object& doomed = scene.AddObject("doomed");
  const Ref<Component> part = &doomed.AddChild("child").Add<Component>();
  scene.Begin();
  bool ran = false;
  part->After(1, [&ran] { ran = true; });

  doomed.Destroy();
  // The reference outlasts the call to Destroy and goes empty in the next step, which takes the
  // child along with its parent. The later step of 2 passes the routine's 1 second, so a routine
  // that survived its component would show.
  EXPECT_TRUE(part);
  scene.Step(0.1);
  EXPECT_FALSE(part);
  EXPECT_THAT(scene.All<Component>(), testing::IsEmpty());
  scene.Step(2);
  EXPECT_FALSE(ran);
}

TEST(Scene, YawIsLeftHandedAndReadsBackExactlyOnQuarters) {
  Scene scene;
  Object& parent = scene.AddObject("parent", {}, {0, 90, 0});
  EXPECT_NEAR(parent.Forward().x, 1, 1e-6);
  Object& child = parent.AddChild("child");
  // World yaw is 90 plus the local yaw, brought into the range from 0 up to but not including 360:
  // -180 gives -90, read as 270, and 270 gives 360, read as 0. The comparison is exact.
  for (const auto& [local, world] : {std::pair{-180.0F, 270.0F}, {270.0F, 0.0F}, {90.0F, 180.0F}, {360.0F, 90.0F}}) {
    EXPECT_EQ(child.SetLocalEuler({0, local, 0}).Euler(), Vec3(0, world, 0));
  }
}

TEST(Scene, ANewParentKeepsTheWorldPose) {
  Scene scene;
  Object& child = scene.AddObject("old", {1, 2, 3}, {0, 90, 0}).AddChild("child", {0, 0, 2}, {20, 0, 0});
  Object& parent = scene.AddObject("new", {-4, 0, 1}, {0, 200, 0}).SetLocalScale(Vec3(2));
  child.SetParent(&parent);
  // The old parent's yaw of 90 turns the offset (0, 0, 2) into (2, 0, 0), and adding (1, 2, 3)
  // gives (3, 2, 3). Under the new parent's scale of 2 the local scale must halve.
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5);
  EXPECT_EQ(child.Euler(), Vec3(20, 90, 0));
  EXPECT_NEAR(child.LocalScale().x, 0.5, 1e-6);
}

/// A floor turned by 45 degrees, 8 by 3 by 8, and a light from above one side; which boxes look through it towards
/// the light.
TEST(Scene, ABoxDrawnOutTowardsTheLightMeetsOnlyWhatStandsInItsWay) {
  const Vec3 towardsLight = glm::normalize(Vec3(-0.77F, 0.53F, -0.34F));
  // After the turn the corners reach about 5.66 along x and z, while the faces stay 4 from the
  // centre. The case beside a corner lies inside the axis-aligned bounds but outside the turned
  // box, so plain bounds would give the wrong answer.
  const TurnedBox floor = TurnedBox::Of({{-4, 6, -4}, {4, 9, 4}}, Compose(Vec3(0), AboutAxis(kUp, 45), Vec3(1)));
  const TurnedBox card = TurnedBox::Of({{-1, 0, -1}, {1, 0, 1}}, Compose({0, 5, 0}, Quat(1, 0, 0, 0), Vec3(1)));
  const std::vector<std::tuple<const char*, Bounds, TurnedBox, Vec3, bool>> cases{
      {"on the floor above", {{-4, 9.1F, -4}, {4, 12, 4}}, floor, towardsLight, false},
      {"below, under its far side", {{1, 0, -2}, {4, 3, 2}}, floor, towardsLight, true},
      {"below, out on the light's side", {{-14, 0, -2}, {-11, 3, 2}}, floor, towardsLight, false},
      {"beside a corner that it has turned away",
       {{-5.5F, 6.5F, -5.5F}, {-4.5F, 7, -4.5F}},
       floor,
       towardsLight,
       false},
      {"within it", {{-1, 7, -1}, {1, 8, 1}}, floor, towardsLight, true},
      {"just above a flat card", {{-1, 5.05F, -1}, {1, 6, 1}}, card, kUp, false},
      {"just above a flat card, within its margin", {{-1, 5.05F, -1}, {1, 6, 1}}, card.Grown(0.1F), kUp, true},
      {"under a flat card, with the light straight above", {{-0.5F, 0, -0.5F}, {0.5F, 1, 0.5F}}, card, kUp, true},
      {"beside a flat card, with the light straight above", {{1.5F, 0, -0.5F}, {2.5F, 1, 0.5F}}, card, kUp, false},
  };
  for (const auto& [where, box, turned, direction, meets] : cases) {
    EXPECT_EQ(MeetsAlong(box, direction, turned), meets) << where;
  }
}

TEST(Scene, ThePartOfABoxThatALightSeesWithinARectangleIsBoxedTightly) {
  // x across the light's view is x plus `slant` times the height; y across it is z.
  const auto light = [](float slant) {
    // Matrices in glm are indexed by column first, so view[1][0] is what height adds to x. Depth
    // is the height itself.
    Mat4 view(0);
    view[0][0] = 1;
    view[1][0] = slant;
    view[2][1] = 1;
    view[1][2] = 1;
    view[3][3] = 1;
    return view;
  };
  const Bounds slab{{-2, 0, -2}, {2, 1, 2}};
  const Bounds tower{{0, 0, 0}, {1, 4, 1}};
  // For the tower, x plus height must reach 3.5. As x is at most 1, the part starts at height 2.5,
  // and at the top, 4, even x = 0 qualifies, so the full width stays.
  const std::vector<std::tuple<const char*, Bounds, float, Vec2, Vec2, Bounds>> cases{
      {"from straight above, a strip", slab, 0, {0, -1}, {1, 1}, {{0, 0, -1}, {1, 1, 1}}},
      {"from straight above, all of it", slab, 0, {-5, -5}, {5, 5}, slab},
      {"from straight above, none of it", slab, 0, {3, -1}, {4, 1}, {}},
      {"slanting, the top of a tower", tower, 1, {3.5F, -5}, {10, 5}, {{0, 2.5F, 0}, {1, 4, 1}}},
  };
  for (const auto& [what, box, slant, low, high, part] : cases) {
    const Bounds found = PartProjectedWithin(box, light(slant), low, high);
    EXPECT_EQ(found.Empty(), part.Empty()) << what;
    if (found.Empty() || part.Empty()) continue;
    EXPECT_LT(glm::distance(found.min, part.min) + glm::distance(found.max, part.max), 1e-4F) << what;
  }
}

TEST(Scene, WhatCoversLeaveOfAnAreaIsFoundInPiecesThatMissThem) {
  const Bounds area{{0, 0, 0.2F}, {4, 2, 0.7F}};
  const auto flat = [](float x0, float y0, float x1, float y1) { return Bounds{{x0, y0, 0}, {x1, y1, 1}}; };
  const auto size = [](const Bounds& box) { return box.Empty() ? 0 : box.Size().x * box.Size().y; };
  // The last number is the area left in x and y, out of 4 by 2. In the final case the covers take
  // 2 and 2.25 but share 0.5, which leaves 4.25.
  const std::vector<std::tuple<const char*, std::vector<Bounds>, float>> cases{
      {"no cover", {}, 8},
      {"one beside it, touching", {flat(4, 0, 6, 2)}, 8},
      {"one over all of it", {flat(-1, -1, 5, 3)}, 0},
      {"one in its middle", {flat(1, 0.5F, 3, 1.5F)}, 6},
      {"one over its left half", {flat(-1, -1, 2, 3)}, 4},
      {"two that meet over it", {flat(-1, -1, 2, 3), flat(2, -1, 5, 3)}, 0},
      {"two that overlap within it", {flat(1, 0, 3, 1), flat(2, 0.5F, 3.5F, 2)}, 8 - 2 - 2.25F + 0.5F},
  };
  for (const auto& [what, covers, left] : cases) {
    // A piece already in the list shows that results are appended. The sum below starts at index 1
    // to leave it out.
    std::vector<Bounds> pieces{Bounds{{9, 9, 9}, {9, 9, 9}}};
    AddUncovered(area, covers, pieces);
    EXPECT_EQ(pieces.front(), (Bounds{{9, 9, 9}, {9, 9, 9}})) << what << ": what was there is kept";
    float total = 0;
    for (size_t i = 1; i < pieces.size(); ++i) {
      const Bounds& piece = pieces[i];
      total += size(piece);
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(piece.min, area.min)) &&
                  glm::all(glm::lessThanEqual(piece.max, area.max)))
          << what << ": within the area, as deep";
      EXPECT_EQ(Vec2(piece.min.z, piece.max.z), Vec2(area.min.z, area.max.z)) << what;
      for (const Bounds& cover : covers) {
        const Vec2 low = glm::max(Vec2(piece.min), Vec2(cover.min));
        const Vec2 high = glm::min(Vec2(piece.max), Vec2(cover.max));
        EXPECT_TRUE(low.x >= high.x || low.y >= high.y) << what << ": a piece under a cover";
      }
    }
    EXPECT_NEAR(total, left, 1e-4F) << what;
  }
}

TEST(Scene, UnsetLinksCanBeListed) {
  Scene scene;
  Link<Object> link;
  // Exactly one entry is expected, so any further unset link in the list would fail the match.
  EXPECT_THAT(LinkBase::Unset(), ElementsAre(testing::HasSubstr("Object")));
  link = scene.AddObject("target");
  EXPECT_THAT(LinkBase::Unset(), testing::IsEmpty());
}

}  // namespace
}  // namespace ondrevo
