/*
 * Builds the yellow and green keys and the two padlocked power boxes, and links them to the
 * components that run them. A key is a tappable model in the workshop, plus a larger one on the
 * held-up layer that starts inactive. A box grows from its collider to the cabinet, then the
 * padlock, and last the manager that refers to them. The hints of the boxes read the key flags of
 * the game manager by reference, so those flags have to outlive the boxes.
 */
#include "controls/input_hub.h"
#include "controls/look_inside_controller.h"
#include "engine/render/renderer.h"
#include "scenery/dissolve.h"
#include "scenery/shake_object.h"
#include "screens/messaging_manager.h"
#include "screens/tutorials.h"
#include "stories/devices/keys.h"
#include "stories/devices/power_boxes.h"
#include "stories/morning/jim_story.h"
#include "world/building/building.h"
#include "world/building/roof.h"
#include "world/camera_rig.h"
#include "world/devices/parts.h"
#include "world/effects/particle_recipes.h"
#include "world/kit/shapes.h"
#include "world/layers.h"
#include "world/rooms/jim.h"
#include "world/stories/stage.h"
#include "world/ui/hint_icons.h"

/// A key, its box and its padlock share one colour, which they keep in the past.
namespace ondrevo::devices {
namespace {

using namespace palette;

constexpr Color kKeyYellow = Rgb(0xffc93c);
constexpr Color kKeyGreen = Rgb(0x4fbf67);
constexpr Vec3 kBoxSize{0.66F, 0.86F, 0.22F};

/// An old door key with a clover bow, one long, upright about its middle. It is white, for its material to colour.
Model KeyModel(int sides) {
  const Color white(1);
  const Color worn = Darker(white, 0.18F);
  // `sides` sets how fine the round parts are: 6 gives this loop 10 by 4 steps, 12 gives it 16 by
  // 7.
  const Model loop = Torus(0.088F, 0.03F, white, sides + 4, sides / 2 + 1).Pitched(90);
  const Model bow = loop.Up(0.39F) + loop.At(0.118F, 0.25F, 0).MirroredX() + Sphere(0.055F, worn, sides).Up(0.27F);
  // The pairs are radius and height. Radius 0 closes the tip at -0.5, and the top leaf of the bow
  // ends at 0.39 + 0.088 + 0.03 = 0.508, which makes the key about one long.
  const Model shank = Lathe(
      {{0, -0.5F}, {0.036F, -0.48F}, {0.036F, 0.04F}, {0.065F, 0.07F}, {0.036F, 0.1F}, {0.055F, 0.13F}, {0.04F, 0.24F}},
      white, sides);
  // The inner edge is at 0, inside the shank of radius 0.036, so no gap shows between the two.
  const Model bit = Extrude({{0, -0.45F},
                             {0.2F, -0.45F},
                             {0.2F, -0.39F},
                             {0.13F, -0.39F},
                             {0.13F, -0.33F},
                             {0.2F, -0.33F},
                             {0.2F, -0.25F},
                             {0, -0.25F}},
                            0.04F, worn);
  return (bow + shank + bit).Vivid().Glowing(0.4F);
}

Material Enamel(Color color) { return Material().SetColor("_Color", color).SetKeyword("_EMISSION", true); }

/// It leans on the wall behind it, since the camera would see a lying key edge on.
Tappable AddKey(const char* name, const Spot& spot, Color color) {
  Tappable key = InBothTimes(name, Quarter::JimWorkshop, spot, BoxOn({0, -0.1F, 0}, {0.8F, 0.75F, 0.6F}));
  // Both keys share this mesh by its name, so nothing in the lambda may depend on the colour or
  // the spot. Scaled to 0.75, the shank's tip is 0.375 from the middle; rolled by 55 degrees it
  // hangs about 0.22 below it, less than the lift of 0.3.
  auto& renderer = key.GetObject().Add<Renderer>(
      CachedMesh("key", [] { return KeyModel(6).Scaled(0.75F).Rolled(-55).Up(0.3F).Pitched(-14).At(0, 0, 0.15F); }),
      Enamel(color));
  key.Outlines({&renderer});
  HideEffectOf(renderer);
  // The hint follows the collider: whoever disables that hides the icon too. The capture refers to
  // the collider itself and not to the local `key`, which is gone once this returns.
  ShowWhile(AddHintIcon(key.GetObject(), {0, 0.68F, 0.25F}).GetObject(),
            [&collider = key.GetCollider()] { return collider.enabled && Game().gameState == State::InGame; });
  return key;
}

void Connect(Scene& scene, KeyHandler& key, Color color) {
  Object& display = scene.AddObject("Display Key");
  display.layer = layers::kHeldUp;
  // Twice the size of the key in the workshop, and so built with twice the sides. Its own cache
  // name keeps it apart from the coarser mesh.
  display.Add<Renderer>(CachedMesh("display key", [] { return KeyModel(12).Scaled(1.5F).Rolled(-28); }), Enamel(color));
  display.SetActive(false);
  key.keyObject = display;
  key.messagingManager = scene.Single<QVMessagingManager>();
  key.mainCamera = scene.Single<CameraRig>().cameraObject;
  key.mainCameraHolderObject = scene.Single<CameraRig>().rig;
}

/// About the middle of its back, with a conduit down to the ground `height` below.
Model Cabinet(Color paint, float height) {
  // The door is 0.05 deep and centred on the box's front at 0.22, so its face lies at 0.245. The
  // flat fittings sit 0.003 or 0.008 further out, since surfaces in one plane would flicker.
  const float front = kBoxSize.z + 0.025F;
  const Model bolt = Polygon(
      {{-0.04F, 0.16F}, {0.1F, -0.03F}, {0.01F, -0.03F}, {0.04F, -0.16F}, {-0.1F, 0.035F}, {-0.01F, 0.035F}}, Ink);
  const Model body = BevelBox(kBoxSize, Darker(paint, 0.25F), 0.03F).At(0, -kBoxSize.y / 2, kBoxSize.z / 2) +
                     BevelBox({0.56F, 0.74F, 0.05F}, paint).At(0, -0.37F, kBoxSize.z) +
                     Slab({0.74F, 0.05F, 0.3F}, Darker(paint, 0.1F)).At(0, kBoxSize.y / 2, 0.15F);
  const Model fittings =
      Disc(0.18F, White, 12).At(0.05F, 0.08F, front + 0.003F) + bolt.Scaled(0.9F).At(0.05F, 0.08F, front + 0.008F) +
      Quad({0.26F, 0.018F}, Darker(paint, 0.6F)).At(0.07F, -0.3F, front + 0.003F).Repeated(3, {0, 0.045F, 0}) +
      Box({0.04F, 0.1F, 0.04F}, Iron).At(0.28F, -0.27F, front).Repeated(2, {0, 0.44F, 0}) +
      Box({0.16F, 0.06F, 0.07F}, Steel).At(-0.24F, -0.08F, front) + Sphere(0.04F, Charcoal, 6).At(-0.19F, 0.29F, front);
  // The conduit is added after `Vivid`, and so goes without it. It starts at -0.4, inside the
  // cabinet, whose bottom is at -0.43.
  return (body + fittings).Vivid() + Rod({0, -height, 0.08F}, {0, -0.4F, 0.08F}, 0.035F, Iron, 5);
}

// What differs between the two boxes; the rest of their build is shared.
struct BoxPlan {
  const char* name;
  const char* keyColor;
  Color paint;
  Sign refusal;
  Quarter quarter;
  Face face;
  // The middle of the cabinet's back. Its height is also the length of the conduit, so it has to
  // be measured from the ground.
  Spot spot;
  /// Where the sparks run to, in the box's space.
  Vec3 sparksEnd;
};

// Hung on the cabinet, so that the padlock shakes along with it.
QVMiniPowerBoxPadLockManager& AddPadlock(Object& cabinet, const BoxPlan& plan) {
  constexpr float kLeg = 0.06F;
  std::vector<Vec3> bow{{kLeg, -0.16F, 0}};
  // The arc is centred at -0.06 with a radius of 0.06, so it passes from the right leg over a top
  // at height 0 to the left leg. The padlock's origin is thus the top of its bow.
  for (const Vec2 point : ArcPoints({0, -kLeg}, kLeg, 0, 180, 5)) bow.emplace_back(point, 0);
  bow.emplace_back(-kLeg, -0.16F, 0);
  Object& padlock =
      Place(cabinet, "Padlock", Tube(bow, 0.018F, Silver), {-0.24F, -0.03F, kBoxSize.z + 0.09F}).GetObject();
  const Model keyhole = Disc(0.024F, Ink, 6) + Quad({0.02F, 0.05F}, Ink).Up(-0.03F);
  const Model body =
      BevelBox({0.21F, 0.18F, 0.07F}, Lighter(plan.paint, 0.25F)) + keyhole.At(0, 0.1F, 0.037F).Around(2);

  auto& lock = padlock.Add<QVMiniPowerBoxPadLockManager>();
  // The two shifts by `kLeg` cancel out, so the body still hangs in the middle, but its pivot is
  // the left leg and it turns about that. At -0.32 and 0.18 high it reaches up to -0.14, which
  // covers the ends of the legs at -0.16.
  lock.lowerHalfObject = Place(padlock, "Lower Half", body.At(kLeg, 0, 0).Vivid(), {-kLeg, -0.32F, 0}).GetObject();
  lock.openAngle = -160;
  ParticleSystem& sparks = effects::Sparks(cabinet, {});
  // The recipe alone is a single burst of 36. A rate of 45 over a duration of 2 adds about 90 more
  // sparks behind it.
  sparks.duration = 2;
  sparks.rate = 45;
  sparks.scatter = 1.3F;
  lock.powerSparksParticleSystem = sparks;
  lock.powerSparks = sparks.GetObject();
  lock.powerSparks->SetActive(false);
  lock.powerSparksStartPosition = {0, 0.2F, kBoxSize.z + 0.1F};
  lock.powerSparksEndPosition = plan.sparksEnd;
  return lock;
}

// `hasKey` is read long after this returns, so pass a flag that lives as long as the box. A
// temporary would compile, and leave the hint reading a dead reference.
QVSmallPowerBoxManager& AddPowerBox(const BoxPlan& plan, const bool& hasKey) {
  Tappable tappable = InBothTimes(plan.name, plan.quarter, plan.spot, BoxOn({0, -0.55F, 0.2F}, {0.9F, 1.1F, 0.4F}));
  Object& object = tappable.GetObject();
  Renderer& cabinet = Place(object, "Cabinet", Cabinet(plan.paint, plan.spot.position.y));
  auto& lock = AddPadlock(cabinet.GetObject(), plan);
  lock.powerBoxCollider = tappable.GetCollider();
  tappable.Outlines({&cabinet, lock.GetObject().Get<Renderer>(), lock.lowerHalfObject->Get<Renderer>()});

  auto& box = object.Add<QVSmallPowerBoxManager>();
  box.keyColor = plan.keyColor;
  box.padlockObject = lock.GetObject();
  box.padlockHighlightModel = tappable.Highlight();
  box.noKeyIcon = &AddInformationIcon(object, {0, 0.85F, 0.6F}, plan.refusal).GetObject();
  box.shakeObject = object.Add<QVShakeObject>();
  box.shakeObject->gameObjectToShake = cabinet.GetObject();
  box.cameraTarget = ViewOf(InPresent(plan.quarter), plan.face);

  // Shown from the moment the key is in hand until the box is on.
  ShowWhile(AddHintIcon(object, {0, 0.55F, 0.4F}).GetObject(), [&box, &hasKey] { return hasKey && !box.isTurnedOn; });
  // It surrounds the dark bulb of the cabinet model, 0.06 against 0.04 at almost the same place.
  // While it is inactive, the dark bulb shows instead.
  Renderer& lamp = Place(cabinet.GetObject(), "Pilot Lamp", Sphere(0.06F, Rgb(0xff5a3c), 6).Vivid(),
                         {-0.19F, 0.29F, kBoxSize.z + 0.03F});
  lamp.material = UnlitMaterial();
  ShowWhile(lamp.GetObject(), [&box] { return box.isTurnedOn; });
  return box;
}

}  // namespace

void BuildKeys(Scene& scene) {
  const Tappable yellow = AddKey("Yellow Key", spots::jim::kYellowKey, kKeyYellow);
  const Tappable green = AddKey("Green Key", spots::jim::kGreenKey, kKeyGreen);
  auto& yellowKey = yellow.GetObject().Add<QVYellowKeyTapped>();
  auto& greenKey = green.GetObject().Add<QVGreenKeyTapped>();
  Connect(scene, yellowKey, kKeyYellow);
  Connect(scene, greenKey, kKeyGreen);

  // The yellow key alone can blink. Its handler and the tutorial share this one component, so they
  // act on the same state.
  auto& blink = yellow.GetObject().Add<QVHighlightYellowKey>();
  blink.keyRenderer = *yellow.GetObject().Get<Renderer>();
  // Made just like the material the key starts with, so that putting it back leaves the key
  // looking as before.
  blink.yellowMaterial = Enamel(kKeyYellow);
  blink.whiteMaterial = UnlitMaterial();
  yellowKey.highlightYellowKey = blink;

  auto& tutorial = scene.Single<QVShowKeyTutorial>();
  tutorial.messagingManager = scene.Single<QVMessagingManager>();
  tutorial.jimWorkShopLookInsideController = *scene.Single<Building>().LookIn(Quarter::JimWorkshop);
  tutorial.highlightYellowKey = blink;

  scene.Single<QVGameManager>().yellowKeyObject = yellow.GetObject();
  scene.Single<QVGameManager>().greenKeyObject = green.GetObject();
  scene.Single<QVInputHUB>().yellowKeyTapped = yellowKey;
  scene.Single<QVInputHUB>().greenKeyTapped = greenKey;
  auto& jim = StoryStage(scene, StoryId::Jim).Need<QVStory0OnStart>();
  // Through the colliders the story also governs the hint icons, which show only while these are
  // enabled.
  jim.yellowKeyCollider = yellow.GetCollider();
  jim.greenKeyCollider = green.GetCollider();
}

void BuildPowerBoxes(Scene& scene) {
  auto& game = scene.Single<QVGameManager>();
  auto& directory = scene.Single<Devices>();
  // Worked back from the cable's outlet: down by half of 0.86, so 0.43, and 0.08 along x, to the
  // middle of the back, which is the origin of `Cabinet`. If the outlet moves, the box follows.
  const Spot underOutlet{kYellowBoxOutlet - Vec3(0.08F, kBoxSize.y / 2, 0), OutwardYaw(Face::Left)};
  directory.yellowBox = AddPowerBox({"Floor 1 Power Box",
                                     "yellow",
                                     kKeyYellow,
                                     Sign::NoYellowKey,
                                     Quarter::PowerBoxCorner,
                                     Face::Left,
                                     underOutlet,
                                     {0.75F, 1.6F, 0.2F}},
                                    game.hasPowerBoxYellowKey);
  directory.greenBox = AddPowerBox({"Roof Power Box",
                                    "green",
                                    kKeyGreen,
                                    Sign::NoGreenKey,
                                    Quarter::RoofWaterTower,
                                    Face::Right,
                                    {kChimneySide},
                                    {-0.6F, 1.2F, 0.3F}},
                                   game.hasPowerBoxGreenKey);
  // The managers are filed twice, here and in the directory, and both places refer to the same two
  // components.
  game.yellowSmallPowerBoxManager = *directory.yellowBox;
  game.greenSmallPowerBoxManager = *directory.greenBox;
}

}  // namespace ondrevo::devices
