/*
 * Puts single scenery effects on a box in an otherwise empty scene, steps time by hand and checks
 * renderer, material or transform at chosen moments. Components are added and their fields filled
 * before the scene begins, and the effects are started after that. Much of the checking is about
 * what is left at the end: overlapping calls, a turning floor or a switched-off parent must not
 * keep a thing from returning to its own material, place and size.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "scenery/deform_this.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "scenery/object_effects.h"
#include "scenery/occlusion_checker.h"
#include "scenery/shake_object.h"
#include "scenery/sways.h"
#include "scenery/wall_dressing.h"
#include "world/kit/shapes.h"

namespace ondrevo {
namespace {

/// A bare scene with a thing 3 high on a floor that can turn.
class SceneryTest : public testing::Test {
 protected:
  void Wait(float seconds) {
    // Adding a half rounds to the nearest frame. Without it 2.1F * 100, which falls just short of
    // 210, would be cut to 209 frames.
    for (int frame = 0; frame < int(seconds * 100 + 0.5F); ++frame) scene.Step(0.01);
  }
  template <class Effect>
  Effect& AddEffect() {
    auto& effect = thing.Add<Effect>();
    effect.objectRenderer = renderer;
    return effect;
  }
  /// Infinite while the thing wears its own material.
  static float EdgeOf(const Renderer& swept) { return swept.material.GetFloat("_DissolveMaskOffset", kInfinity); }

  // The members are built in this order and each needs the one before it: the floor comes from the
  // scene, the renderer from the floor and the thing from the renderer.
  Scene scene;
  Object& floor = scene.AddObject("Floor");
  Renderer& renderer = Place(floor, "Thing", Box({1, 3, 1}, Color(1)), {4, 0, 0});
  Object& thing = renderer.GetObject();
};

TEST_F(SceneryTest, SweepsRunOverTheBoundsWithCompanionsAndLeaveNothingBehind) {
  Renderer& prop = Place(thing, "Prop", Box(Vec3(0.2F), Color(1)));
  auto& show = AddEffect<QVShowObjectWithEffect>();
  auto& hide = AddEffect<QVHideObjectWithEffect>();
  show.companions = hide.companions = {&prop};
  show.hasParticles = true;
  scene.Begin();
  EXPECT_FALSE(renderer.enabled || prop.enabled);

  show.ShowObject(2);
  EXPECT_FLOAT_EQ(EdgeOf(renderer), -1);
  Wait(1);
  // The edge runs from -1 to 4, one unit beyond either end of the 3 high box. Halfway through two
  // seconds it is at -1 + 5 / 2 = 1.5, and the small prop follows the range of the big thing, not
  // its own.
  EXPECT_NEAR(EdgeOf(prop), 1.5F, 0.05F);
  EXPECT_FALSE(scene.All<ParticleSystem>().at(0)->Particles().empty());
  Wait(1.1F);
  EXPECT_TRUE(renderer.enabled && prop.enabled);
  EXPECT_EQ(EdgeOf(renderer), kInfinity);
  EXPECT_TRUE(scene.All<ParticleSystem>().empty());

  hide.HideObject(2);
  EXPECT_FLOAT_EQ(EdgeOf(renderer), 4);
  // The floor goes inactive in the middle of the sweep, taking the thing with it. The hiding must
  // still reach its end and give the material back.
  floor.SetActive(false);
  Wait(2.1F);
  EXPECT_FALSE(renderer.enabled || prop.enabled);
  EXPECT_EQ(EdgeOf(prop), kInfinity);
  show.ShowObject(2);
  EXPECT_TRUE(renderer.enabled);
  // Under an inactive floor the thing is shown at once, without a sweep.
  EXPECT_EQ(EdgeOf(renderer), kInfinity);
}

TEST_F(SceneryTest, OverlappingSweepsKeepTheOwnMaterialAndTheLaterOneWins) {
  renderer.material.SetColor("_Color", palette::Red);
  auto& show = AddEffect<QVShowObjectWithEffect>();
  auto& hide = AddEffect<QVHideObjectWithEffect>();
  // Blue marks the sweep and red the thing's own material. A sweep that begins during another must
  // not mistake the blue one for the original and restore it at the end.
  show.animationMaterial = hide.animationMaterial = Material().SetColor("_Color", palette::Blue);
  scene.Begin();

  show.ShowObject(2);
  Wait(0.5F);
  show.ShowObject(3);
  Wait(0.5F);
  hide.HideObject(1);
  // The hiding began at 1 s and ends at 2 s, while the second showing would have run until 3.5 s.
  // Waiting until 5 s proves that the older sweep does not switch the renderer on again.
  Wait(4);
  EXPECT_FALSE(renderer.enabled);
  EXPECT_EQ(renderer.material.GetColor(), palette::Red);
  EXPECT_EQ(EdgeOf(renderer), kInfinity);

  hide.HideObject(2);
  show.ShowObjectFromSave();
  Wait(3);
  EXPECT_TRUE(renderer.enabled);
  EXPECT_EQ(renderer.material.GetColor(), palette::Red);
}

TEST_F(SceneryTest, AThingShakenWhileItsFloorTurnsStaysOnItsWall) {
  auto& shake = thing.Add<QVShakeObject>();
  shake.gameObjectToShake = thing;
  scene.Begin();
  Wait(0.1F);
  const Vec3 rest = thing.LocalPosition();

  shake.ShakeGameObject(0.2F, 0.1F, false);
  // The turn changes the thing's place in the world but not its place on the floor, so the shake
  // has to work from the local position.
  floor.SetLocalEuler({0, 90, 0});
  Wait(0.05F);
  EXPECT_NE(thing.LocalPosition(), rest);
  EXPECT_LE(glm::distance(thing.LocalPosition(), rest), 0.051F);
  // Called while the thing is off its place: the displaced position must not be taken for the new
  // rest.
  shake.ShakeGameObject(0.2F, 0.1F, false);
  Wait(0.2F);
  EXPECT_FALSE(shake.shaking);
  EXPECT_EQ(thing.LocalPosition(), rest);
  EXPECT_EQ(thing.LocalEuler(), Vec3(0));

  shake.ShakeGameObject(0.1F, 0.1F, false);
  EXPECT_FALSE(shake.shaking);
}

TEST_F(SceneryTest, GesturesAndSwaysPassThroughTheirAnglesAndIgnoreCallsMeanwhile) {
  Object& line = floor.AddChild("Line");
  auto& shake = thing.Add<QVShakeHeadAnimation>();
  auto& nod = floor.Add<QVNodHeadAnimation>();
  auto& sway = line.Add<QVWashingLineSway>();
  shake.neckGameObject = thing;
  nod.neckGameObject = floor;
  sway.washingLineObject = line;
  sway.swayAmount = 10;
  sway.swayDuration = 0.5F;
  scene.Begin();

  // Shake, nod and line, after each quarter of a second.
  for (const Vec3 expected : {Vec3(-45, -4, 10), Vec3(0, 8, -10), Vec3(45, 20, 10), Vec3(0, 0, -10)}) {
    // The calls are repeated in each round while the first shake and nod still run. If one of them
    // started the gesture afresh, the angles would not move on to the next expected values.
    shake.ShakeHeadWithSFX(false);
    nod.NodHeadWithSFX(false);
    Wait(0.25F);
    const Vec3 angles(thing.LocalEuler().x, floor.LocalEuler().z, line.LocalEuler().x);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(AngleBetween(expected[i], angles[i]), 0, 1) << i;
  }
}

TEST_F(SceneryTest, FadedAndShrunkThingsComeBackAsTheyWere) {
  // A scale other than 1 shows whether the original size is restored or merely a default.
  thing.SetLocalScale(Vec3(2));
  auto& fade = thing.Add<QVFadeObject>();
  auto& scale = thing.Add<QVScaleObject>();
  fade.objectWithRenderer = thing;
  scene.Begin();

  fade.FadeThisObjectOutWithDuration(1);
  scale.ScaleThisObjectOutWithDuration(1);
  Wait(1.1F);
  EXPECT_FALSE(thing.ActiveSelf());
  fade.FadeThisObjectInWithDuration(1);
  scale.ScaleThisObjectInWithDuration(1);
  // No frame has passed since the call, so the fade must start from clear at once, or the thing
  // would flash up.
  EXPECT_EQ(renderer.material.GetColor().a, 0);
  Wait(1.1F);
  EXPECT_TRUE(thing.ActiveSelf());
  EXPECT_EQ(renderer.material.GetColor().a, 1);
  EXPECT_EQ(thing.LocalScale(), Vec3(2));
}

TEST_F(SceneryTest, AScreenThatIsFlashedAgainBlinksAtItsOwnPace) {
  auto& screen = AddEffect<QVFlashPCScreen>();
  scene.Begin();
  screen.FlashObject();
  Wait(0.5F);
  screen.UnflashObject();
  EXPECT_TRUE(renderer.material.HasKeyword("_EMISSION"));
  screen.FlashObject();
  // Times count from the second flash: dark at 0.8 s, lit at 1.2 s. A blink left over from the
  // first, half a second ahead, would switch the same keyword at other moments.
  Wait(0.8F);
  EXPECT_FALSE(renderer.material.HasKeyword("_EMISSION"));
  Wait(0.4F);
  EXPECT_TRUE(renderer.material.HasKeyword("_EMISSION"));
}

TEST_F(SceneryTest, APushedMeshSpringsBack) {
  auto& deformer = thing.Add<QVMeshDeformer>();
  scene.Begin();
  Wait(0.1F);
  deformer.AddDeformingForce(thing.Position(), 200);
  Wait(0.2F);
  // The box starts 1 wide, so the bounds must follow the moved vertices for the push and the
  // return to be seen.
  EXPECT_GT(renderer.mesh->bounds.Size().x, 1.1F);
  Wait(4);
  EXPECT_NEAR(renderer.mesh->bounds.Size().x, 1, 0.01F);
}

TEST_F(SceneryTest, ABuildingOfThePastIsItsPresentColourDrained) {
  auto& look = thing.Add<QVSetTexture>();
  look.timeShiftAsset = look.isInPast = true;
  look.buildingObject = &thing;
  look.colors = {{0.8F, 0.4F, 0.2F, 1}};
  scene.Begin();
  EXPECT_EQ(renderer.material.GetFloat("_PastPresent", -1), 0);
  EXPECT_EQ(renderer.material.GetColor("_Trim_Color_Present"), Color(0.4F, 0.2F, 0.1F, 1));
  // The past wall is the grey of the present one: 0.299 * 0.8 + 0.587 * 0.4 + 0.114 * 0.2 =
  // 0.4968. Trim is half its wall, hence 0.2484 below.
  EXPECT_NEAR(renderer.material.GetColor("_Wall_Color_Past").b, 0.4968F, 1e-4);
  EXPECT_NEAR(renderer.material.GetColor("_Trim_Color_Past").r, 0.2484F, 1e-4);
}

TEST_F(SceneryTest, OccludedMeshesShowWhileAnyCameraIsInside) {
  floor.Add<TriggerVolume>(Vec3(4));
  floor.Add<OcclusionChecker>().allMeshes = {&renderer};
  // The return type is spelled out because a deduced one would drop the reference.
  const auto visitor = [this](const char* tag) -> Object& {
    Object& object = scene.AddObject("Visitor", {20, 0, 0});
    object.tag = tag;
    object.Add<BoxCollider>();
    object.Add<RigidBody>();
    return object;
  };
  Object& main = visitor("MainCamera");
  Object& photo = visitor("Untagged");
  Object& other = visitor("Selectable");
  scene.Begin();
  const auto shownAfter = [this](Object& object, float x) {
    object.SetPosition({x, 0, 0});
    Wait(0.02F);
    return renderer.enabled;
  };
  // Visitors stay where they are put, so the order of these lines matters. The selectable one
  // remains inside to the end without counting, and the photo camera's leaving must not hide the
  // mesh while the main camera is still in.
  EXPECT_FALSE(shownAfter(other, 0));
  EXPECT_TRUE(shownAfter(main, 0));
  EXPECT_TRUE(shownAfter(photo, 0));
  EXPECT_TRUE(shownAfter(photo, 20));
  EXPECT_FALSE(shownAfter(main, 20));
}

}  // namespace
}  // namespace ondrevo
