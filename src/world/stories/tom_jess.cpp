#include "world/rooms/tom_and_jess.h"

#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "core/stories_manager.h"
#include "engine/render/particles.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "scenery/rain_controller.h"
#include "stories/afternoon/tom_jess_handlers.h"
#include "stories/afternoon/tom_jess_story.h"
#include "stories/afternoon/tom_jess_water.h"
#include "stories/story_actions.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/effects/particle_recipes.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"

/// A young couple put a seedling on their bedroom sill. A neighbour's air conditioner drips on it and it thrives,
/// until a storm's flood from the drain pipe throws it down. Years later Jess still has it, in its mended pot.
namespace ondrevo {
namespace {

using namespace palette;
using namespace spots::tom_and_jess;

constexpr Site kBedroomThen = InPast(Quarter::TomJessBedroom);
constexpr Site kBedroomNow = InPresent(Quarter::TomJessBedroom);
constexpr Site kLivingRoomNow = InPresent(Quarter::TomJessLivingRoom);

/// The pot stands on the deep sill, where the drip falls.
constexpr Vec3 kPot = kDripSpot;
constexpr float kPotSize = 0.26F;
/// The plant's foot, in the pot's space.
constexpr float kSoil = kPotSize * 0.97F;
constexpr Vec3 kSeedling{0.3F};
constexpr Vec3 kGrown{0.65F};
constexpr Vec3 kFullGrown{1};
constexpr Spot kJessAtSill{{kPot.x, 0, 3.42F}, 0};
constexpr Spot kTomWatching{{1.55F, 0, 2.8F}, 20};
/// The air conditioner hangs over the drip, two storeys up, above the window of Vera's dining room.
constexpr float kAirconHeight = 2.6F;
constexpr float kStoreysToAircon = 2;
/// The shared view of the pipe's three lengths and the pot below them: as narrow as the camera of the fall, which ends
/// here, so that the two halves of the pair share their framing, and from far enough back for the whole pipe.
constexpr Framing kPipeInLine{{kPot.x + 3.6F, 4.1F, 19.5F}, {kPot.x + 0.5F, 4.5F, kPot.z}, 32};
/// From the pot's rim, down the facade, to the pavement.
constexpr float kPotFall = BaseHeight(Quarter::TomJessBedroom) + kSillHeight;

MeshRef Pot(bool cracked) {
  return CachedMesh(cracked ? "jess's mended pot" : "jess's pot", [cracked] {
    Model pot = props::Flowerpot(kPotSize, Terracotta);
    if (!cracked) return pot;
    // Four dark seams where the pieces were glued.
    for (int crack = 0; crack < 4; ++crack) {
      const float yaw = 25 + 80 * float(crack);
      pot += Tube({{0.1F, 0.03F, 0}, {0.115F, 0.12F, 0.012F}, {0.132F, 0.23F, -0.01F}}, 0.005F, Ink, 3)
                 .Turned(yaw)
                 .Vivid();
    }
    return pot;
  });
}

/// A rubber plant, a metre high at full size, standing on the soil.
MeshRef Plant() {
  return CachedMesh("jess's plant", [] {
    Model plant = Tube({{0, 0, 0}, {0.02F, 0.45F, 0}, {-0.01F, 0.95F, 0}}, 0.016F, Walnut, 4);
    for (int i = 0; i < 11; ++i) {
      const float height = 0.18F + 0.075F * float(i);
      const float size = 0.2F - 0.008F * float(i);
      plant += Ellipsoid({size * 0.45F, 0.018F, size}, i % 2 ? Leaf : Moss, 6)
                   .At(0, 0, size * 0.8F)
                   .Pitched(-25)
                   .Turned(137.5F * float(i))
                   .Up(height);
    }
    return plant.Vivid(0.4F);
  });
}

/// A window unit on brackets, with the tray that leaks.
MeshRef Aircon() {
  return CachedMesh("leaky air conditioner", [] {
    constexpr Vec3 kBody{0.6F, 0.34F, 0.3F};
    const Model louvres = Box({0.3F, 0.012F, 0.02F}, Slate).At(0.1F, 0.07F, kBody.z).Repeated(4, {0, 0.065F, 0});
    const Model fan = Disc(0.11F, Charcoal, 10).At(-0.15F, 0.17F, kBody.z + 0.005F) +
                      Disc(0.035F, Silver, 6).At(-0.15F, 0.17F, kBody.z + 0.01F);
    const Model brackets = Box({0.03F, 0.03F, 0.34F}, Iron).At(0.22F, -0.03F, 0.17F).MirroredX();
    const Model tray = Box({0.5F, 0.03F, 0.07F}, Rust).At(0, -0.015F, kBody.z + 0.03F);
    return (BevelBox(kBody, Fog).At(0, 0, kBody.z / 2) + louvres + fan + brackets + tray).Vivid(0.3F);
  });
}

/// The blue of the water that is a clue: the drip and what it leaves, which stay blue in the past.
constexpr Color kClueWater = Rgb(0x58aef0);

/// A stand-in for the falling water in a picture that the build takes.
Model StillDrops(float fall) {
  Model drops;
  // Fuller and closer than the falling drops, since a picture has no motion to show the string.
  constexpr float kGap = 0.34F;
  for (int i = 0; i < int(fall / kGap); ++i)
    drops += Ellipsoid({0.14F, 0.2F, 0.14F}, kClueWater).Up(-kGap * float(i) - kGap / 2);
  return drops.Glowing(0.6F).Vivid();
}

/// Rain that stands still in the air in front of a face, for a picture that the build takes.
Model StillRain(Bounds volume, int count) {
  Dice dice(7);
  Model rain;
  for (int drop = 0; drop < count; ++drop) {
    const Vec3 at{dice.Float(volume.min.x, volume.max.x), dice.Float(volume.min.y, volume.max.y),
                  dice.Float(volume.min.z, volume.max.z)};
    rain += Box({0.012F, 0.3F, 0.012F}, Rgb(0xdfe9f2)).Rolled(-8).At(at);
  }
  return rain.Glowing(0.4F);
}

/// The drip is the puzzle's clue, so it must read from the street: fat drops in a blue that stands out of the grey
/// past, falling in a quick string, and a splash as wide as the sill that it lands on.

ParticleSystem& ReadableDrops(ParticleSystem& drops) {
  drops.rate = 14;
  drops.startSize = drops.endSize = 0.19F;
  drops.sizeVariety = 0.15F;
  drops.stretch = 0.07F;
  drops.startColor = drops.endColor = kClueWater;
  return drops;
}

ParticleSystem& ReadableSplash(ParticleSystem& splash, float size) {
  splash.startSize = splash.endSize = size;
  splash.startColor = splash.endColor = WithAlpha(kClueWater, splash.startColor.a);
  return splash;
}

Water WaterOf(std::vector<ParticleSystem*> systems, Object& object) {
  Water water;
  water.systems = std::move(systems);
  water.object = object;
  return water;
}

struct PottedPlant {
  Renderer& pot;
  Object& plant;
};

PottedPlant AddPot(const StepStage& step, const Site& site, bool cracked, Vec3 scale = kGrown) {
  Renderer& pot = step.Thing(site, Pot(cracked), {kPot, 0});
  Object& plant = Place(pot.GetObject(), "Plant", Plant(), {0, kSoil, 0}).GetObject();
  plant.SetLocalScale(scale);
  return {pot, plant};
}

void StageWindow(const StoryStage& story, QVStory10OnStart& script) {
  auto& window = story.Need<QVTomJessWindowPresentTapped>();
  window.cameraTarget = ViewOf(kLivingRoomNow, Face::Right, 15);
  const Opening& opening = OpeningsOf(Quarter::TomJessLivingRoom).front();
  const StepStage step = story.Step(TomJessStep::Window).OpenWindows({Era::Present});
  Figure& jess = step.Person(Who::Jess, kLivingRoomNow, OnFloor(opening.Middle(), 3.35F), motion::LookOut()).figure;
  window.idleAnimator0 = script.idleAnimator0 = jess.animator;
  step.Tap("Collider - 10 - Tom Jess Window Present - {}", kLivingRoomNow, BoxOver(opening))
      .Outlines({&jess.renderer})
      .Hint(opening.Center(0.3F) + kUp * 0.7F);

  // Later she waits among her plants, and has nothing to say until the story comes back to her.
  for (const StepStage& later : story.Steps(TomJessStep::Inside, TomJessStep::Falling)) {
    later.OpenWindows({Era::Present}).LookIn({Era::Present});
    later.Person(Who::Jess, kLivingRoomNow, OnFloor(1.6F, 2.2F, 30), motion::WaterPlants())
        .Tap("Collider - 10 - Jess Inside Present - {}");
  }
}

void StagePlanting(const StoryStage& story, QVStory10OnStart& script) {
  const Opening& window = OpeningsOf(Quarter::TomJessBedroom).front();
  const StepStage arriving = story.Step(TomJessStep::GoInPast);
  Actor tom = arriving.Person(Who::Tom, kBedroomThen, OnFloor(1.4F, 2.6F, 10), motion::Carry());
  tom.figure.Hold(Hand::Both, CachedMesh("moving carton", [] { return props::Carton().Scaled(0.7F).Up(-0.15F); }));
  Actor jess = arriving.Person(Who::Jess, kBedroomThen, OnFloor(2.4F, 2.9F, 15), motion::Hold());
  jess.figure.Hold(Hand::Both, CachedMesh("seedling, held", [] {
                     return Model(*Pot(false)).Scaled(0.8F) +
                            Model(*Plant()).Scaled(kSeedling.x * 0.8F).Up(kSoil * 0.8F);
                   }));
  arriving.Tap("Collider - 10 - Tom Jess Inside Past - {}", kBedroomThen, BoxOver(window))
      .Hint(window.Center(0.3F) + kUp * 0.7F);

  auto& jessPast = story.Need<QVJessPastTapped>();
  jessPast.cameraTarget = ViewOf(kBedroomThen, Face::Right, 10);
  const StepStage planting = story.Step(TomJessStep::Planting).OpenWindows({Era::Past}).LookIn({Era::Past}, 1);
  // Turned to the pot, so that the can shows against the window.
  Actor watering =
      planting.Person(Who::Jess, kBedroomThen, {{kPot.x - 0.3F, 0, 3.45F}, -30}, motion::Lean(kSillHeight + 0.4F));
  watering.figure.While("Water", motion::WaterPlants());
  watering.TapWithoutGesture("Collider - 10 - Jess Inside Past - {}").Hint();
  jessPast.idleAnimator3 = watering.figure.animator;
  Actor proud = planting.Person(Who::Tom, kBedroomThen, kTomWatching, motion::ArmsFolded().Looking(10, 10));
  proud.Tap("Collider - 10 - Tom Inside Past - {}");
  Renderer& pot = AddPot(planting, kBedroomThen, false, kSeedling).pot;
  Renderer& can = planting.Thing(kBedroomThen, MeshRef(CachedMesh("jess's can", [] { return props::WateringCan(); })),
                                 OnFloor(kPot.x + 0.4F, 3.55F, 200));
  for (Renderer* shown :
       std::initializer_list<Renderer*>{&watering.figure.renderer, &proud.figure.renderer, &pot, &can})
    script.figuresAtPlanting.shows.push_back(&ShowEffectOf(*shown));
  jessPast.wateringCan = can.GetObject();
}

/// They watch it grow, and later mourn it. Tom shakes his head without stopping what he does, once it is gone.
void StageCouple(const StoryStage& story) {
  for (const StepStage& step : story.Steps(TomJessStep::Drip, TomJessStep::Done)) {
    const bool gone = step.Index() >= TomJessStep::GoInPresent;
    step.OpenWindows({Era::Past}).LookIn({Era::Past}, 1);
    step.Person(Who::Jess, kBedroomThen, kJessAtSill.Beside(-0.25F, -0.2F, -15),
                gone ? motion::Sad() : motion::Lean(kSillHeight + 0.4F).Looking(0, 15))
        .Tap("Collider - 10 - Jess Inside Past - {}");
    step.Person(Who::Tom, kBedroomThen, kTomWatching, gone ? motion::HandsOnHips() : motion::ArmsFolded())
        .Tap("Collider - 10 - Tom Inside Past - {}");
  }
  auto& tom = story.Need<QVTomPastTapped>();
  for (int step = TomJessStep::GoInPresent; step <= TomJessStep::Done; ++step)
    tom.reactions[step].idleAnimator = nullptr;
}

/// Where the drip has always landed: a wet patch on the sill, a dark run over its edge and a drop hanging there.
MeshRef DripStain() {
  return CachedMesh("drip stain", [] {
    const Color wet = Rgb(0x4f7a96);
    Model stain = Disc(0.2F, wet, 10).Pitched(-90).Scaled({1, 1, 0.7F}).Up(0.012F);
    for (int bead = 0; bead < 4; ++bead)
      stain += Sphere(0.026F, kClueWater, 5).At(0.06F * float(bead - 1), 0.018F, 0.04F * float(bead % 2));
    // Over the front edge, and no lower: below it there is only air, and the wall may be cut away.
    stain += Box({0.07F, 0.1F, 0.012F}, wet).At(0.02F, -0.045F, 0.267F) +
             Ellipsoid({0.03F, 0.05F, 0.03F}, kClueWater, 6).At(0.02F, -0.1F, 0.27F);
    return stain.Vivid(0.6F);
  });
}

void StageDrip(Scene& scene, const StoryStage& story) {
  auto& building = scene.Single<Building>();
  auto& stories = scene.Single<QVStoriesManager>();
  Object& dining = building.CellOf(Quarter::VeraDiningRoom, Era::Past).object->AddChild("Air Conditioner");
  const Vec3 unitAt = OnFace(Face::Right, kDripSpot.x, kAirconHeight);
  Renderer& unit = Place(dining, "Air Conditioner Unit", Aircon(), unitAt);
  stories.leakyAirCon = unit.GetObject();
  stories.NotleakyAirCon = Place(dining, "Air Conditioner", Aircon(), unitAt).GetObject();
  // It still hangs there today, where the given photograph shows it.
  Place(*building.CellOf(Quarter::VeraDiningRoom, Era::Present).object, "Air Conditioner", Aircon(), unitAt);
  BoxCollider& collider = Tappable(unit.GetObject(), "Leaky Aircon", InPast(Quarter::VeraDiningRoom),
                                   {{-0.34F, -0.06F, 0}, {0.34F, 0.38F, 0.4F}})
                              .GetCollider();

  auto& aircon = story.Need<QVLeakyAirconTapped>();
  aircon.leakyAirconObject = unit.GetObject();
  aircon.leakyAirconCollider = collider;
  const float fallToPlant = kStoreysToAircon * kStoreyHeight + kAirconHeight - kSillHeight - kSoil;
  const float fallToSill = kStoreyHeight + kAirconHeight - kSillHeight;
  ParticleSystem& drops =
      ReadableDrops(effects::Drips(unit.GetObject(), {0, -0.02F, kDripSpot.z - kQuarterSize}, fallToPlant));
  aircon.waterAircon = WaterOf({&drops}, drops.GetObject());
  aircon.longFall = effects::DripLifetime(fallToPlant);
  aircon.shortFall = effects::DripLifetime(fallToSill);
  const auto splashOn = [&](Quarter quarter, Vec3 at) {
    Object& holder = building.CellOf(quarter, Era::Past).object->AddChild("Drip Splash", at);
    return WaterOf(
        {&ReadableSplash(effects::Splash(holder, {}), 0.08F), &ReadableSplash(effects::Spray(holder, {}), 0.3F)},
        holder);
  };
  for (const Quarter sill : {Quarter::Dennis, Quarter::Jack}) {
    for (const Era era : kEras) {
      Renderer& stain = Place(*building.CellOf(sill, era).object, "Drip Stain", DripStain(), kDripSpot);
      // Their sills go with the wall while the flat is open, and the stain with them.
      if (QVLookInsideController* lookIn = building.LookIn(sill))
        (era == Era::Past ? lookIn->renderersToShowHidePast : lookIn->renderersToShowHidePresent).push_back(&stain);
    }
  }
  // A rusty run down the wall from the tray.
  Place(dining, "Drip Stain", Box({0.05F, 0.7F, 0.01F}, Rust).Vivid(0.3F), unitAt + Vec3(0.05F, -0.38F, 0.005F));
  aircon.splashDennis = splashOn(Quarter::Dennis, kDripSpot);
  aircon.splashJack = splashOn(Quarter::Jack, kDripSpot);
  aircon.splashJess = splashOn(Quarter::TomJessBedroom, kPot + kUp * kSoil);

  story.Step(TomJessStep::Drip).OpenWindows({Era::Past});
  AddPot(story.Step(TomJessStep::Drip), kBedroomThen, false, kSeedling);

  auto& growing = story.Need<QVTomJessPlantCutScene1>();
  growing.cameraTarget = ViewOf(kBedroomThen, Face::Right, 10);
  // High enough to see the drip all the way down from the air conditioner.
  growing.cameraTarget.targetYHeight += 4.3F;
  const StepStage grows = story.Step(TomJessStep::Growing).RevealsPhoto().OpenWindows({Era::Past});
  growing.plantToGrowObject = AddPot(grows, kBedroomThen, false, kSeedling).plant;
  growing.grownScale = kGrown;
  growing.grownHeight = kSoil;
  growing.water = splashOn(Quarter::TomJessBedroom, kPot + kUp * kSoil);
  // The drip keeps falling from the tray, which is straight above while the floors are aligned for it.
  growing.water.systems.push_back(
      &ReadableDrops(effects::Drips(*growing.water.object, {0, fallToPlant - 0.02F, 0}, fallToPlant)));
}

/// In the storm, water gushes from the foot of a length of the drain pipe that has no length under it, down the
/// building to the street: the pipe asks to be joined, and stops spilling there once it is.
class SpillFromAnOpenFoot final : public Component {
 public:
  SpillFromAnOpenFoot(Quarter length, Quarter below, ParticleSystem& water)
      : _length(length), _below(below), _water(water) {}

 private:
  void Update() override {
    const auto bearing = [](Quarter quarter) { return Bearing(quarter, FloorState(FloorOf(quarter))); };
    const bool spills =
        Game().rainOn && StepOf(StoryId::TomJess) == TomJessStep::Rain && bearing(_length) != bearing(_below);
    if (spills == _spilling) return;
    _spilling = spills;
    spills ? _water.Play() : _water.Stop();
  }

  Quarter _length;
  Quarter _below;
  ParticleSystem& _water;
  bool _spilling = false;
};

/// Water from the pipe falls straight, as a stream of drops, so that it reads as water and never as a jagged streak.
ParticleSystem& AsStream(ParticleSystem& water) {
  water.shapeSize = {0.04F, 0.02F, 0.04F};
  water.scatter = 0.02F;
  water.stretch = 0.03F;
  water.startSize = water.endSize = 0.075F;
  water.sizeVariety = 0.1F;
  return water;
}

/// A few round drops that break from the stream and fall about it.
ParticleSystem& LooseDrops(Object& parent, Vec3 position, float fall) {
  ParticleSystem& drops = effects::Pour(parent, position, fall);
  drops.rate = 14;
  drops.scatter = 0.3F;
  drops.stretch = 0;
  drops.startSize = drops.endSize = 0.055F;
  return drops;
}

void SpillFromOpenFeet(Building& building) {
  constexpr Vec3 kFoot = kDrainPipeFoot - kUp * 0.1F;
  for (const auto& [length, below] :
       {std::pair{Quarter::Neighbour, Quarter::JohnBedroom}, {Quarter::JohnBedroom, Quarter::TomJessBedroom}}) {
    Object& frame = building.FrameOf(length);
    ParticleSystem& water =
        AsStream(effects::Pour(frame.AddChild("Drain Pipe Spill"), kFoot, BaseHeight(length) + kFoot.y));
    water.rate = 45;
    water.startColor = water.endColor = WithAlpha(kClueWater, 0.8F);
    frame.Add<SpillFromAnOpenFoot>(length, below, water);
  }
}

void StageStorm(Scene& scene, const StoryStage& story) {
  auto& building = scene.Single<Building>();
  Cell& bedroom = building.CellOf(Quarter::TomJessBedroom, Era::Past);
  auto& pipe = story.Need<QVDrainPipesController>();
  pipe.drainpipeHolder = *bedroom.drainPipe;
  Object& pour = bedroom.object->AddChild("Drain Pipe Water", kDrainPipeMouth);
  const float pourOntoPlant = kDrainPipeMouth.y - kSillHeight - kSoil;
  pipe.waterPipe =
      WaterOf({&AsStream(effects::Pour(pour, {}, pourOntoPlant)), &LooseDrops(pour, {}, pourOntoPlant)}, pour);
  SpillFromOpenFeet(building);

  const StepStage rain = story.Step(TomJessStep::Rain).OpenWindows({Era::Past});
  AddPot(rain, kBedroomThen, false);
  rain.Tap("Collider - 10 - Tom Jess Drainpipe Past - {}", kBedroomThen,
           BoxOn(kDrainPipeFoot + Vec3(0, 0.6F, 0.05F), {0.35F, 2.4F, 0.3F}))
      .Hint(kDrainPipeFoot + Vec3(0, 2.9F, 0.2F));

  auto& falling = story.Need<QVTomJessPlantCutScene2>();
  falling.cameraTarget = ViewOf(kBedroomThen, Face::Right, 10);
  const StepStage falls = story.Step(TomJessStep::Falling).RevealsPhoto().OpenWindows({Era::Past});
  Object& holder = falls.At(kBedroomThen).AddChild("Plant");
  const PottedPlant grown = AddPot(falls, kBedroomThen, false);
  grown.pot.GetObject().SetParent(&holder);
  falling.plantHolderObject = holder;
  falling.plantAllHolderObject = grown.pot.GetObject();
  falling.plantToGrowObject = grown.plant;
  falling.grownScale = kFullGrown;
  falling.grownHeight = kSoil;
  falling.slideTo = kPot.z + 0.5F;
  falling.landAt = kPot.y - kPotFall + 0.12F;
  Object& dead =
      falls.At(kBedroomThen).AddChild("Broken Plant", {kPot.x, -kPotFall + kSillHeight + 0.02F, kPot.z + 0.5F});
  Place(dead, "Shards", CachedMesh("broken pot", [] {
          Model shards;
          for (int i = 0; i < 6; ++i)
            shards += Box({0.09F, 0.02F, 0.06F}, Terracotta)
                          .Turned(50 * float(i))
                          .At(0.14F * std::cos(float(i)), 0, 0.14F * std::sin(float(i)));
          return shards + Disc(0.2F, Soil, 7).Pitched(-90).Up(0.01F) +
                 Model(*Plant()).Pitched(80).Scaled(0.8F).Up(0.05F);
        }));
  falling.plantDeadHolderObject = dead;
  Object& splash = falls.At(kBedroomThen).AddChild("Splash", dead.LocalPosition());
  Place(splash, "Puddle", Disc(0.25F, Rgb(0x9fd4f2, 0.6F), 10).Pitched(-90).Up(0.01F));
  splash.SetLocalScale(Vec3(0.2F));
  falling.splashObject = splash;
  falling.splash = WaterOf({&effects::Splash(splash, {}), &effects::Spray(splash, {})}, splash);

  // The photograph's camera follows the fall, then settles on the pipe that did it.
  // From well to the side, so that the pouring water falls beside Jess and not in front of her.
  const Framing onSill{{kPot.x + 2.6F, 1.3F, 7.6F}, {kPot.x, 0.8F, kPot.z}, 32};
  Object& camera = FramePhoto(scene, "10-3-0", scene.Single<Building>().FrameOf(Quarter::TomJessBedroom), onSill);
  falling.photoCameraObject = camera;
  falling.photoCameraObjectStartPosition = onSill.from;
  falling.photoCameraObjectStartRotation = ToEuler(LookRotation(onSill.lookAt - onSill.from));
  falling.photoCameraObjectEndPosition = kPipeInLine.from;
  falling.photoCameraObjectEndRotation = ToEuler(LookRotation(kPipeInLine.lookAt - kPipeInLine.from));
}

void StageMended(const StoryStage& story, QVStory10OnStart& script) {
  const Opening& window = OpeningsOf(Quarter::TomJessBedroom).front();
  const StepStage back = story.Step(TomJessStep::GoInPresent);
  back.Tap("Collider - 10 - Tom Jess Inside Present - {}", kBedroomNow, BoxOver(window))
      .Hint(window.Center(0.3F) + kUp * 0.7F);

  auto& jessNow = story.Need<QVJessPresentTapped>();
  jessNow.cameraTarget = ViewOf(kBedroomNow, Face::Right, 10);
  for (const StepStage& step : story.Steps(TomJessStep::Mended, TomJessStep::Done)) {
    const bool mended = step.Index() == TomJessStep::Mended;
    step.OpenWindows({Era::Present}).LookIn({Era::Present}, 1);
    Actor jess = step.Person(Who::Jess, kBedroomNow, kJessAtSill.Beside(-0.1F, -0.65F, 30),
                             motion::Lean(kSillHeight + 0.4F).Looking(-30, 20));
    Renderer& pot = AddPot(step, kBedroomNow, true, kFullGrown).pot;
    if (mended) {
      jess.TapWithoutGesture("Collider - 10 - Jess Inside Present - {}").Hint();
      jessNow.idleAnimator9 = script.idleAnimator9 = jess.figure.animator;
      script.figuresAtMended.shows = {&jess.Show(), &ShowEffectOf(pot)};
    } else {
      jess.Tap("Collider - 10 - Jess Inside Present - {}");
    }
  }
}

/// The bedroom in the past as the plant comes, while it grows, and after the storm.
void DressBedroom(Scene& scene, QVStory10OnStart& script) {
  Object& cell = *scene.Single<Building>().CellOf(Quarter::TomJessBedroom, Era::Past).object;
  const std::array<Model, 3> phases{
      props::CartonStack().At(0.6F, 0, 2.2F),
      Model(*Pot(false)).At(0.45F, 0, 3.35F) + props::BookStack(2).At(3.4F, 0, 1.9F),
      props::Bucket().At(kPot.x - 0.5F, 0, 3.5F) + Box({0.5F, 0.01F, 0.35F}, Sky).At(kPot.x, 0, 3.55F),
  };
  for (size_t phase = 0; phase < phases.size(); ++phase) {
    Object& dressing = cell.AddChild("Bedroom Dressing " + std::to_string(phase + 1));
    Place(dressing, "Dressing", phases[phase]);
    script.bedroomDressingPast[phase] = dressing;
  }
  auto& rooms = scene.Single<Rooms>();
  script.cellLightsPast = {rooms.Of(Quarter::TomJessLivingRoom, Era::Past).lamp,
                           rooms.Of(Quarter::TomJessBedroom, Era::Past).lamp};
  script.cellLightsPresent = {rooms.Of(Quarter::TomJessLivingRoom, Era::Present).lamp,
                              rooms.Of(Quarter::TomJessBedroom, Era::Present).lamp};
}

void FramePhotos(Scene& scene) {
  auto& building = scene.Single<Building>();
  const Opening& living = OpeningsOf(Quarter::TomJessLivingRoom).front();
  const Framing atWindow{{living.Middle() + 0.4F, 1.5F, 9.5F}, {living.Middle(), 1.3F, 3}, 27};
  FramePair(scene, "10-0", Quarter::TomJessLivingRoom, atWindow);
  // The given past: the day they moved in, among the cartons. Hand in hand, side by side and turned a little to each
  // other, so that the two faces are seen apart and nobody reads them as one.
  Object& movingIn = building.FrameOf(Quarter::TomJessLivingRoom).AddChild("Photograph 10-0-0");
  const Spot his = OnFloor(living.Middle() - 0.3F, 3.0F, 15);
  const Spot hers = OnFloor(living.Middle() + 0.4F, 3.0F, -15);
  AddFigure(movingIn, Past(Who::Tom), his.position, his.yaw).Idle(motion::HoldHands().Looking(25, 5));
  AddFigure(movingIn, Past(Who::Jess), hers.position, hers.yaw).Idle(motion::HoldHands().Mirrored().Looking(-25, 5));
  StageCachedPhoto(scene, "10-0-0", building.FrameOf(Quarter::TomJessLivingRoom), atWindow,
                   {.sceneHolder = &movingIn, .floors = {0, 0, 0, 0, 0, 0}});

  const Framing onSill{{kPot.x - 0.9F, 1.3F, 8.5F}, {kPot.x - 0.6F, 0.9F, 3.6F}, 30};
  FramePair(scene, "10-1", Quarter::TomJessBedroom, onSill);

  // The clue of the drip: the air conditioner straight over the plant, two storeys up, with no more than a margin
  // above the one and below the other.
  const Framing underAircon{{kPot.x + 2, 4.75F, 16}, {kPot.x, 4.75F, kPot.z}, 41};
  FramePair(scene, "10-2", Quarter::TomJessBedroom, underAircon);
  Object& thriving = building.FrameOf(Quarter::TomJessBedroom).AddChild("Photograph 10-2-1");
  const float airconHeight = kStoreysToAircon * kStoreyHeight + kAirconHeight;
  Place(thriving, "Drops", StillDrops(airconHeight - kSillHeight - kSoil), {kDripSpot.x, airconHeight, kDripSpot.z});
  Renderer& pot = Place(thriving, "Pot", Pot(false), kPot);
  Place(pot.GetObject(), "Plant", Model(*Plant()).Scaled(kFullGrown), {0, kSoil, 0});
  StageCachedPhoto(scene, "10-2-1", building.FrameOf(Quarter::TomJessBedroom), underAircon,
                   {.sceneHolder = &thriving, .floors = {0, 1, 3, 2, 0, 0}});

  // The clue of the pipe: its three lengths in line, pouring into the pot.
  Object& flooded = building.FrameOf(Quarter::TomJessBedroom).AddChild("Photograph 10-3-1");
  const float pour = kDrainPipeMouth.y - kSillHeight - kSoil;
  Place(flooded, "Water",
        TaperedTube({{0, 0, 0}, {0.02F, -pour * 0.5F, 0}, {0, -pour, 0}}, 0.035F, 0.06F, Rgb(0x9fd4f2), 6)
            .Glowing(0.5F)
            .Vivid(),
        kDrainPipeMouth);
  // The pipe pours only in the rain.
  Place(flooded, "Rain", StillRain({{0, -1, 4.8F}, {6, 9, 9}}, 500));
  Renderer& mended = Place(flooded, "Pot", Pot(false), kPot);
  Place(mended.GetObject(), "Plant", Model(*Plant()).Scaled(kFullGrown), {0, kSoil, 0});
  StageCachedPhoto(scene, "10-3-1", building.FrameOf(Quarter::TomJessBedroom), kPipeInLine,
                   {.sceneHolder = &flooded, .floors = {0, 3, 0, 2, 0, 0}});
}

}  // namespace

void StageTomJess(Scene& scene) {
  const StoryStage story(scene, StoryId::TomJess);
  story.Add<QVStory10OnEnd, QVStory10Depends, QVRainController, QVTomJessInsidePastTapped, QVTomJessInsidePresentTapped,
            QVTomPastTapped, QVJessPastTapped, QVJessPresentTapped>();
  story.Finish<QVTomJessStoryFinished>();
  auto& script = story.Need<QVStory10OnStart>();
  script.plantCutScene1 = story.Need<QVTomJessPlantCutScene1>();
  script.plantCutScene2 = story.Need<QVTomJessPlantCutScene2>();
  DressBedroom(scene, script);
  StageWindow(story, script);
  StagePlanting(story, script);
  StageCouple(story);
  StageDrip(scene, story);
  StageStorm(scene, story);
  StageMended(story, script);
  FramePhotos(scene);
}

}  // namespace ondrevo
