#include "core/stories_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/breakable_glass.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "scenery/shake_object.h"
#include "screens/messaging_manager.h"
#include "screens/tutorials.h"
#include "sequences/end_of_demo_shot.h"
#include "sequences/trailer_shot_10.h"
#include "sequences/trailer_shots.h"
#include "stories/morning/balcony_doors.h"
#include "stories/morning/boom_box.h"
#include "stories/morning/dennis_handlers.h"
#include "stories/morning/leroy_dennis_story.h"
#include "stories/morning/leroy_handlers.h"
#include "world/building/building.h"
#include "world/devices/devices.h"
#include "world/effects/particle_recipes.h"
#include "world/props/props.h"
#include "world/rooms/dennis.h"
#include "world/rooms/leroy.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"
#include "world/ui/hint_icons.h"

/// Two boys of one building, in the past: Leroy, whose mother will not have his music in her kitchen, and Dennis, two
/// floors up, whose father smashes the balcony door on his way out of their lives. Out on their balconies, Leroy's
/// music carries up to Dennis. Today they make records together in Leroy's flat.
namespace ondrevo {
namespace {

using namespace palette;
using namespace props;

constexpr Site kLeroyThen = InPast(Quarter::Leroy);
constexpr Site kLeroyNow = InPresent(Quarter::Leroy);
constexpr Site kDennisThen = InPast(Quarter::Dennis);
constexpr Site kDennisNow = InPresent(Quarter::Dennis);

// The two balconies, each in its quarter's frame. Dennis's stands straight above Leroy's when the floors line up, so
// the boys stand at the same place on each.
/// Just inside, under the window by the balcony, clear of his mother at the cooker: out on the deck, with the railings
/// cut away in an opened flat, it seemed to sit on the edge of the floor.
constexpr Spot kBeanbag = OnFloor(3.6F, 0.75F, 90);
constexpr Spot kOnTheBalcony = OnFloor(4.62F, 1.95F, 90);
/// Dennis at his rail, looking down at where the music comes from.
constexpr Spot kAtDennisRail = OnFloor(4.82F, 1.95F, 90);
constexpr Spot kBoomBoxSpot = OnFloor(4.45F, 0.62F, 110);
constexpr Spot kByTheRail = OnFloor(4.62F, 2.95F, 110);
/// Indoors, right in the balcony door, so that from the street round the corner its jamb does not hide him.
constexpr Spot kInsideTheDoor = OnFloor(3.7F, 2.75F, 90);

// Leroy's kitchen.
/// Clear of the cooker, so that from the window his arms do not reach across his mother at work behind him.
constexpr Spot kLeroyDancing = OnFloor(2.8F, 2.5F, -55);
constexpr Spot kMotherAtCooker = spots::leroy::kAtCooker;
constexpr Vec3 kMotherBesideHim{1.45F, 0, 3.1F};
constexpr float kMotherFacingHim = 125;
constexpr float kMotherFacingTheDoor = 40;
constexpr Vec3 kRadio{3.3F, 1.6F, 0.35F};
/// Out of sight from the balcony, so that nobody takes her for somebody out on it.
constexpr Spot kMotherAtCounter = OnFloor(1.55F, 0.5F, 180);

// Dennis's den.
constexpr Spot kFathersChair = spots::dennis::kArmchair;
constexpr Vec3 kInFrontOfTheChair{1.5F, 0, 2.6F};
constexpr Vec3 kFatherAtTheDoor{3.3F, 0, 2.25F};
constexpr Vec3 kFatherLeaving{0.6F, 0, 0.75F};
constexpr Spot kDennisCowering = OnFloor(2.05F, 3.05F, 115);
constexpr Spot kDennisOnTheFloor = OnFloor(3.05F, 3.1F, 60);

/// In the frame of Leroy's quarter: where the two cables join, below his balcony and clear of the cornice under it,
/// so that the plug is seen from the street.
constexpr Vec3 kCableJoint = OnFace(Face::Left, kCableAlong, -0.62F, 0.06F);

/// A looped throb, as a speaker's to the beat. Disabled until the music plays.
Animator& Throb(Object& object) {
  Animator& beat = object.AddChild("Beat").Add<Animator>();
  const Vec3 rest = object.LocalScale();
  beat.AddState(
      "Beat",
      Clip().Scale(object, {{0, rest}, {0.22F, rest * 1.08F, Ease::OutSine}, {0.5F, rest, Ease::InSine}}).Loop());
  beat.enabled = false;
  return beat;
}

/// Notes that rise while the music plays. Inactive until it does.
Object& Notes(Object& parent, Vec3 position, float rise = 2.2F) {
  Object& notes = effects::MusicNotes(parent, position, rise).GetObject();
  notes.SetActive(false);
  return notes;
}

/// Notes already strung all the way up a column `rise` high the moment the music starts, so that the first glance, and
/// a photograph taken at once, sees it reach the balcony two storeys up, and not only the boom box.
void FillColumn(Object& notes, float rise) {
  // They drift up slowly for as long as the stream from the box takes to reach the top, and no higher than it.
  constexpr float kDrift = 0.6F;
  constexpr float kStreamSpeed = 0.8F;
  const float lifetime = rise / kStreamSpeed;
  // Spread along the balcony towards where Dennis stands above, so that they are seen to reach him.
  ParticleSystem& column = effects::MusicNotes(notes, {0, (rise - kDrift) / 2, 0.6F}, rise);
  column.shapeSize = {0.3F, rise - kDrift, 1.2F};
  column.startVelocity = {0, kDrift / lifetime, 0};
  column.startLifetime = lifetime;
  column.rate = 0;
  column.burst = int(std::lround(rise * 1.6F));
  column.duration = 3600;
  column.startSize = 0.32F;
  column.endSize = 0.42F;
}

/// A window scene, played by an animator that holds its last keys.
Animator& SceneOf(const StepStage& step, const Site& site, Clip clip) {
  Animator& animator = step.At(site).AddChild("Scene").Add<Animator>();
  animator.AddState("Scene", std::move(clip));
  animator.enabled = false;
  return animator;
}

AnimationPlayer& Plays(Figure& figure, const Acting& acting) {
  return figure.GetObject().Add<AnimationPlayer>(figure.Perform(acting));
}

float YawTowards(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

MeshRef LeroysBeanbag() {
  return CachedMesh("leroy's beanbag", [] { return Beanbag(Ochre); });
}

/// A thick dark cable with a yellow tracer along its street side: thin and grey on grey stone, it could not be made
/// out. The tracer keeps its colour in the past, as the yellow box does.
Model Cable(const std::vector<Vec3>& path) {
  constexpr float kRadius = 0.075F;
  std::vector<Vec3> tracer = path;
  for (Vec3& point : tracer) point += Vec3(kRadius * 0.8F, 0, 0);
  return Tube(path, kRadius, Charcoal, 8) + Tube(tracer, 0.026F, Yellow, 6).Vivid();
}

/// A plug's body with two brass pins pointing down at `at`, where it meets the socket below.
Model Plug(Vec3 at, Color color) {
  Model plug = BevelBox({0.14F, 0.16F, 0.14F}, color, 0.03F).Vivid(0.6F).Up(0.08F);
  for (const float side : {-0.035F, 0.035F}) plug += Rod({0, 0, side}, {0, -0.06F, side}, 0.012F, Brass).Vivid();
  return plug.At(at);
}

/// Lights the socket where the cables join while they do, so that the joint is seen to carry power.
class CableJoinLight final : public Component {
 public:
  Object* light = nullptr;

  void Update() override {
    const bool joined = IsBoomBoxCableJoined();
    if (light->ActiveSelf() != joined) light->SetActive(joined);
  }
};

/// The yellow box's cable up the ground floor, and Leroy's down from his balcony. They meet when his floor stands a
/// quarter turn behind the ground floor's: his plug then stands on the box's socket, which lights up.
void LayCables(Scene& scene) {
  auto& building = scene.Single<Building>();
  const Vec3 outlet = kYellowBoxOutlet;
  const float top = kStoreyHeight + kCableJoint.y - 0.04F;
  const Vec3 socket(kCableJoint.x, top - 0.03F, kCableAlong);
  Object& corner = building.FrameOf(Quarter::PowerBoxCorner);
  Place(corner, "Cable To Leroy",
        Cable({outlet + Vec3(0, 0.05F, 0),
               {kCableJoint.x, outlet.y + 0.2F, outlet.z},
               {kCableJoint.x, outlet.y + 0.45F, kCableAlong},
               {kCableJoint.x, top - 0.05F, kCableAlong}}) +
            BevelBox({0.18F, 0.14F, 0.18F}, Charcoal, 0.03F).At(socket) +
            BevelBox({0.12F, 0.1F, 0.12F}, Charcoal, 0.02F).At(outlet + Vec3(0, 0.02F, 0)));
  Object& light = corner.AddChild("Cable Joined Light");
  Place(light, "Glow", Ellipsoid(Vec3(0.05F), Lime).Glowing().Vivid().At(socket + Vec3(0.095F, 0, 0)));
  light.SetActive(false);
  corner.Add<CableJoinLight>().light = &light;

  const Vec3 box = kBoomBoxSpot.position + Vec3(-0.1F, 0.12F, 0);
  Place(building.FrameOf(Quarter::Leroy), "Boom Box Cable",
        Cable({box,
               {4.06F, 0.03F, box.z},
               {4.06F, 0.03F, kCableAlong},
               {kCableJoint.x, -0.08F, kCableAlong},
               kCableJoint + Vec3(0, 0.1F, 0)}) +
            Plug(kCableJoint, Yellow));
}

// Leroy.

void StageLeroyWindow(Scene& scene, const StoryStage& story) {
  auto& window = story.Need<QVLeroyWindowTapped>();
  window.cameraTarget = ViewOf(kLeroyThen, Face::Right, 20);
  const Opening& opening = OpeningsOf(Quarter::Leroy).front();

  const StepStage step = story.Step(LeroyStep::Window).OpenWindows({Era::Past});
  Figure& leroy = step.Person(Who::Leroy, kLeroyThen, kLeroyDancing, motion::Dance()).figure;
  Figure& mother = step.Person(Who::LeroysMother, kLeroyThen, kMotherAtCooker, motion::Work()).figure;
  Object& music = effects::MusicNotes(step.At(kLeroyThen), kRadio, 1.4F).GetObject();

  // She switches his radio off, he argues, and she sends him out of her kitchen.
  Clip acted = leroy.Perform(Acting()
                                 .At(0, motion::Dance())
                                 .At(5.2F, motion::Startled(), 0.2F)
                                 .At(6.5F, motion::Argue())
                                 .At(10, motion::ShakeHead())
                                 .At(12, motion::Sad())
                                 .Until(25));
  acted.Add(mother.Perform(Acting()
                               .At(0, motion::Work())
                               .Face(2.2F, 0)
                               .WalkTo(2.6F, 4.6F, kMotherBesideHim)
                               .Face(4.7F, kMotherFacingHim)
                               .At(5, motion::Scold())
                               .At(11.5F, motion::Point(40, 5))
                               .Until(25)));
  acted.Add(Clip().Show(music, {{0, true}, {5, false}}));
  window.leroyStartAnimation = SceneOf(step, kLeroyThen, std::move(acted));

  step.Tap("Collider - 1 - Leroy - 0", kLeroyThen, BoxOver(opening))
      .Outlines({&leroy.renderer, &mother.renderer})
      .Hint(opening.Center(0.3F) + kUp * 0.7F);

  const Framing framing{{2.3F, 1.45F, 9.2F}, {2.05F, 1.2F, 2.7F}, 27};
  Object& flat = scene.Single<Building>().FrameOf(Quarter::Leroy);
  window.photoCameraObject = FramePhoto(scene, "1-0-0", flat, framing);
  window.photoCameraCloseUp = glm::mix(framing.from, framing.lookAt, 0.28F);
  FramePhoto(scene, "1-0-1", flat, framing);
}

/// His door, which swings loose after the scene and blinks for the tutorial; and the steps indoors.
void StageLeroyDoor(Scene& scene, const StoryStage& story, QVStory1OnStart& script) {
  const Cell& cell = scene.Single<Building>().CellOf(Quarter::Leroy, Era::Past);
  Object& door = *cell.door;
  auto& blink = door.Add<QVHighlightLeroyDoor>();
  blink.doorRenderer = *door.Get<Renderer>();
  blink.regularMaterial = blink.doorRenderer->material;
  // Its own paint, lit up: the door stays cut where the cell is, and drained in the past.
  blink.whiteMaterial = blink.regularMaterial;
  blink.whiteMaterial.shading = Shading::Unlit;
  blink.whiteMaterial.SetColor("_Color", Color(2.4F, 2.4F, 2.4F, 1));
  auto& swing = door.Add<QVLeroyBonkBalconyDoorPast>();
  swing.doorObject = door;
  story.Need<QVLeroyWindowTapped>().leroyBonkBalconyDoorPast = swing;

  auto& tutorial = scene.Single<QVOpenDoorTutorial>();
  tutorial.messagingManager = scene.Single<QVMessagingManager>();
  tutorial.highlightLeroyDoor = blink;

  // The tutorial hands control over itself once its lead-in is done. Were the step to hand it back first, the player
  // could turn the flat away, or leave with a save in which nothing lets the door be tapped.
  const StepStage atDoor = story.Step(LeroyStep::Door).RevealsPhoto();
  const Tappable collider =
      atDoor.Tap("Collider - 1 - Leroy - 1", kLeroyThen, BoxOver(OpeningsOf(Quarter::Leroy).back()));
  auto& handler = story.Need<QVLeroyDoorTapped>();
  handler.leroyDoorObject = door;
  handler.leroyBonkBalconyDoorPast = swing;
  handler.highlightLeroyDoor = blink;
  handler.doorCollider = collider.GetCollider();
  scene.Single<QVStoriesManager>().leroyDoor = handler;
  script.doorObjectToFlash = door;
  script.doorCollider = collider.GetCollider();
  script.openDoorTutorial = tutorial;

  const float towardsHim = YawTowards(kMotherAtCounter.position, kInsideTheDoor.position);
  atDoor.Person(Who::Leroy, kLeroyThen, kInsideTheDoor, motion::Sad().Looking(0, 15));
  Actor sending = atDoor.Person(Who::LeroysMother, kLeroyThen, kMotherAtCounter, motion::Work());
  sending.Tap("Collider - 1 - Leroy Mother - Inside Past");
  script.leroyMomAnimation1 = Plays(
      sending.figure,
      Acting().Face(0, towardsHim).At(0.3F, motion::Scold()).Face(3.5F, kMotherAtCounter.yaw).At(3.8F, motion::Work()));

  auto& inside = story.Need<QVLeroyInsidePastTapped>();
  inside.cameraTarget = ViewOf(kLeroyThen, Face::Left);
  const StepStage goingOut = story.Step(LeroyStep::Inside).OpenWindows({Era::Past}).LookIn({Era::Past});
  goingOut.Person(Who::Leroy, kLeroyThen, kInsideTheDoor, motion::Sad().Looking(-20, 10))
      .TapWithoutGesture("Collider - 1 - Leroy - {}")
      .Hint()
      .LeadsTo({"Path Arrow - 1 - Leroy - 2", &goingOut.At(kLeroyThen), kOnTheBalcony.position});
  Actor pointing = goingOut.Person(Who::LeroysMother, kLeroyThen, kMotherAtCounter, motion::Work());
  pointing.Tap("Collider - 1 - Leroy Mother - Inside Past");
  script.leroyMomAnimation2 = Plays(pointing.figure, Acting()
                                                         .Face(0, towardsHim)
                                                         .At(0.3F, motion::Point(kMotherFacingTheDoor - towardsHim, 0))
                                                         .Face(3.5F, kMotherAtCounter.yaw)
                                                         .At(3.8F, motion::Work()));
  inside.leroyMomPointAnimation = script.leroyMomAnimation2;

  // Later she gets on with her cooking, and has a word with anybody who asks.
  for (const StepStage& step : story.Steps(LeroyStep::Balcony, LeroyStep::Done)) {
    step.OpenWindows({Era::Past}).LookIn({Era::Past});
    step.Person(Who::LeroysMother, kLeroyThen, kMotherAtCounter, motion::Work())
        .Tap("Collider - 1 - Leroy Mother - Inside Past");
  }
}

/// Two rails and their rungs, with its foot at the origin. Stout and darker than the stone, to stand out from the wall.
Model Ladder(float height) {
  const Color metal = Darker(Steel, 0.15F);
  const Model rail = Rod({0, 0, 0}, {0, height, 0}, 0.036F, metal, 6) + Cylinder(0.045F, 0.07F, Charcoal, 6);
  return rail.At(-0.2F, 0, 0) + rail.At(0.2F, 0, 0) +
         Rod({-0.2F, 0.25F, 0}, {0.2F, 0.25F, 0}, 0.022F, Lighter(metal, 0.15F), 6)
             .Repeated(int(height / 0.28F), {0, 0.28F, 0});
}

/// Against the wall at the end of his balcony today. Its heights are those of its holder, which is one below the deck.
void StageLeroysLadder() {
  constexpr float kDown = 1;
  Object& holder = kLeroyNow.Root().AddChild("Ladder Holder", OnFace(Face::Left, 3.6F, -kDown, 0.08F));
  Object& ladder = Place(holder, "Leroy's Ladder", Ladder(2.1F), {0, kDown, 0}, OutwardYaw(Face::Left)).GetObject();
  Tappable tappable(ladder, "Leroy Ladder", kLeroyNow, BoxOn({0, 0, 0}, {0.6F, 2.1F, 0.3F}));
  auto& handler = tappable.GetObject().Add<QVLeroyLadderTapped>();
  handler.ladderDown = true;
  handler.ladderObject = ladder;
}

/// Grown up, he plays on his balcony until his old friend comes round.
void StageLeroyNow(const StoryStage& story) {
  StageLeroysLadder();
  for (const StepStage& step : story.Steps(LeroyStep::Window, LeroyStep::Balcony)) {
    step.Person(Who::Leroy, kLeroyNow, kByTheRail, motion::PlayGuitar())
        .Tap("Collider - 1 - Leroy - Outside Present")
        .Hint();
  }
}

/// The boom box and its cable, and Leroy lounging by it until the music starts.
Object& StageLeroyBalcony(Scene& scene, const StoryStage& story, QVStory1OnStart& script) {
  auto& boomBox = story.Need<QVLeroyBoomBoxTapped>();
  auto& onOff = story.Need<QVLeroyBoomBoxManager>();
  boomBox.leroyBoomBoxManager = onOff;
  boomBox.floor1PowerBoxManager = *scene.Single<Devices>().yellowBox;
  story.Need<QVStory1Depends>().leroyBoomBoxManager = onOff;

  Object& past = kLeroyThen.Root();
  Renderer& box = Place(past, "Boom Box", BoomBox(), kBoomBoxSpot.position, kBoomBoxSpot.yaw);
  box.GetObject().SetLocalScale(Vec3(1.25F));
  const Tappable tappable = Tappable(past, "Collider - 1 - Leroy - 3 - boomBox", kLeroyThen,
                                     BoxOn(kBoomBoxSpot.position, {0.7F, 0.75F, 0.7F}))
                                .Outlines({&box});
  script.boomBoxColliderIndex2 = tappable.GetCollider();
  boomBox.shakeObject = box.GetObject().Add<QVShakeObject>();
  boomBox.shakeObject->gameObjectToShake = box.GetObject();
  boomBox.leroyBoomBoxNoPowerIcon =
      &AddInformationIcon(past, kBoomBoxSpot.position + Vec3(0, 1.1F, 0), Sign::NoPower).GetObject();

  const StepStage waiting = story.Step(LeroyStep::Balcony).OpenWindows({Era::Past});
  constexpr float kUpToDennis = 6.5F;
  boomBox.leroyBoomBoxIndex2Particles =
      Notes(waiting.At(kLeroyThen), kBoomBoxSpot.position + Vec3(0, 0.5F, 0), kUpToDennis);
  FillColumn(*boomBox.leroyBoomBoxIndex2Particles, kUpToDennis);
  boomBox.leroyBoomBoxIndex2Animator = Throb(box.GetObject());
  waiting.Thing(kLeroyThen, LeroysBeanbag(), kBeanbag);

  auto& balcony = story.Need<QVLeroyPastBalconyStateManager>();
  balcony.leroyBoomBoxManager = onOff;
  Actor lounging = waiting.Person(Who::Leroy, kLeroyThen, kBeanbag, motion::Lounge(0.36F).Looking(-10, -25));
  lounging.Hide();
  Tappable seated = lounging.TapWithoutGesture("Collider - 1 - Leroy - Lying Down").Hint();
  auto& couch = story.Need<QVLeroyLyingDownTapped>();
  couch.leroyCouchIdleAnimator = lounging.figure.animator;
  couch.shakeHeadAnimation = lounging.GetReaction().shakeHeadAnimation;
  couch.leroyBoomBoxManager = onOff;
  couch.leroyCouchNoMusicIcon =
      &AddInformationIcon(waiting.At(kLeroyThen), kBeanbag.position + Vec3(0, 1.6F, 0), Sign::NoMusic).GetObject();
  couch.shakeObject = lounging.figure.GetObject().Add<QVShakeObject>();
  couch.shakeObject->gameObjectToShake = lounging.figure.GetObject();

  Actor standing = waiting.Person(Who::Leroy, kLeroyThen, kOnTheBalcony, motion::Stand().Looking(0, -30));
  standing.Show();
  Tappable up = standing.TapWithoutGesture("Collider - 1 - Leroy - 3 - Leroy");
  Animator& dancing = standing.figure.GetObject().AddChild("Dancing").Add<Animator>();
  dancing.AddState("Jam", standing.figure.Perform(motion::Jam().Looking(0, -35)));
  auto& tapped = story.Need<QVLeroyBalconyTapped>();
  tapped.leroyOutsideIdleAnimator2 = dancing;
  tapped.shakeHeadAnimation = standing.GetReaction().shakeHeadAnimation;
  tapped.leroyBoomBoxManager = onOff;

  balcony.leroySittingObject = lounging.figure.GetObject();
  balcony.leroyStandingObject = standing.figure.GetObject();
  balcony.leroySittingColliderObject = seated.GetObject();
  balcony.leroyStandingColliderObject = up.GetObject();
  balcony.leroyOutsideIdleAnimator2 = dancing;
  return box.GetObject();
}

/// What the camera sequences take from Leroy's last step.
struct LeroyDone {
  ParticleSystem& music;
  Object& pastLeroy;
};

/// Afterwards: the boys on their balconies in the past, and the men in Leroy's studio today.
LeroyDone StageLeroyDone(const StoryStage& story, const StoryStage& dennis, Object& boomBoxObject) {
  auto& boomBox = story.Need<QVLeroyBoomBoxTapped>();
  const StepStage done = story.Step(LeroyStep::Done).OpenWindows({Era::Past}).LookIn();
  done.Thing(kLeroyThen, LeroysBeanbag(), OnFloor(3.6F, 0.7F, 60));
  Actor dancing = done.Person(Who::Leroy, kLeroyThen, kOnTheBalcony, motion::Dance().Looking(0, -30));
  dancing.Tap("Collider - 1 - Leroy - 4 - Leroy Past Done");
  // However the boom box stands now, they remember it playing.
  constexpr float kUpToDennis = 6.5F;
  ParticleSystem& music =
      effects::MusicNotes(done.At(kLeroyThen), kBoomBoxSpot.position + Vec3(0, 0.6F, 0), kUpToDennis);
  FillColumn(music.GetObject(), kUpToDennis);
  boomBox.leroyBoomBoxIndex3PastParticles = Notes(done.At(kLeroyThen), kBoomBoxSpot.position + Vec3(0, 0.5F, 0));
  boomBox.leroyBoomBoxIndex3PastAnimator = Throb(boomBoxObject);

  done.Person(Who::Leroy, kLeroyNow, kLeroyDancing, motion::PlayGuitar())
      .Tap("Collider - 1 - Leroy - 4 - Leroy Present Done");
  const StepStage visiting = dennis.Step(DennisStep::Done);
  visiting.Person(Who::Dennis, kLeroyNow, OnFloor(1.45F, 1.6F, 40), motion::Jam())
      .Tap("Collider - 2 - Dennis - 3 - Dennis Present Done");
  Renderer& speaker = done.Thing(kLeroyNow, Speaker(0.8F).Shared(), OnFloor(3.3F, 1.0F, 200));
  boomBox.leroyBoomBoxIndex3PresentParticles = Notes(done.At(kLeroyNow), {3.3F, 0.9F, 1.0F});
  boomBox.leroyBoomBoxIndex3PresentAnimator = Throb(speaker.GetObject());
  return {music, dancing.figure.GetObject()};
}

// Dennis.

void StageDennisWindow(Scene& scene, const StoryStage& story) {
  auto& window = story.Need<QVDennisWindowTapped>();
  window.cameraTarget = ViewOf(kDennisThen, Face::Right, 20);
  const Opening& opening = OpeningsOf(Quarter::Dennis).front();
  const Cell& cell = scene.Single<Building>().CellOf(Quarter::Dennis, Era::Past);
  window.doorObject = *cell.door;
  window.doorGlassObject = *cell.doorGlass;

  const StepStage step = story.Step(DennisStep::Window).OpenWindows({Era::Past});
  Figure& father = step.Person(Who::DennisFather, kDennisThen, kFathersChair, motion::Drink().Sitting()).figure;
  Figure& dennis = step.Person(Who::Dennis, kDennisThen, kDennisCowering, motion::Listen()).figure;
  window.dennisFatherObject = HideEffectOf(father.renderer).GetObject();

  // He gets up from his beer, rages at the boy, puts his fist through the door's glass and walks out for good.
  const float atTheBoy = YawTowards(kFatherAtTheDoor, kDennisCowering.position);
  Clip acted = father.Perform(Acting()
                                  .At(0, motion::Drink().Sitting())
                                  .At(4, motion::Argue())
                                  .SlideTo(4, 4.6F, kInFrontOfTheChair)
                                  .WalkTo(5, 7.5F, kFatherAtTheDoor)
                                  .Face(7.6F, atTheBoy)
                                  .At(7.8F, motion::Argue())
                                  .At(12, motion::Scold())
                                  .Face(15.8F, 80)
                                  .At(16.6F, motion::Strike())
                                  .At(18.4F, motion::Stand())
                                  .WalkTo(19.2F, 22, kFatherLeaving)
                                  .Until(25));
  acted.Add(dennis.Perform(Acting()
                               .At(0, motion::Listen())
                               .At(7.8F, motion::Cower())
                               .At(17.5F, motion::Startled(), 0.2F)
                               .Face(19.5F, 20)
                               .At(20, motion::Cry())
                               .Until(25)));
  window.dennisStartAnimation = SceneOf(step, kDennisThen, std::move(acted));

  step.Tap("Collider - 2 - Dennis - 0", kDennisThen, BoxOver(opening))
      .Outlines({&dennis.renderer, &father.renderer})
      .Hint(opening.Center(0.3F) + kUp * 0.7F);

  // A copy of the door's glass that the father's blow breaks, left where the pane was when the door stood shut.
  const Object& pane = *cell.doorGlass;
  Object& shards = cell.object->AddChild("Broken Glass", cell.object->ToLocal(pane.Position()));
  shards.SetRotation(pane.Rotation());
  const Renderer& glass = *pane.Get<Renderer>();
  shards.Add<Renderer>(glass.mesh, glass.material);
  auto& breakable = shards.Add<BreakableGlass>();
  // Out of the flat, across the balcony.
  breakable.push = shards.ToLocal(shards.Position() + cell.object->Rotation() * Vec3(1.2F, 0, 0));
  breakable.drop = 0.9F;
  breakable.maxShardLife = 1.4F;
  shards.SetActive(false);
  window.breakableWindowObject = shards;

  const Framing framing{{2.2F, 1.45F, 9.3F}, {2.35F, 1.15F, 2.6F}, 28};
  Object& flat = scene.Single<Building>().FrameOf(Quarter::Dennis);
  FramePhoto(scene, "2-0-0", flat, framing);
  FramePhoto(scene, "2-0-1", flat, framing);
}

void StageDennisDoor(Scene& scene, const StoryStage& story, QVStory2OnStart& script) {
  const Cell& cell = scene.Single<Building>().CellOf(Quarter::Dennis, Era::Past);
  auto& swing = cell.door->Add<QVDennisBonkBalconyDoorPast>();
  swing.doorObject = *cell.door;
  auto& handler = story.Need<QVDennisDoorTapped>();
  handler.dennisDoorObject = *cell.door;
  handler.dennisBonkBalconyDoorPast = swing;
  script.dennisDoorObject = *cell.door;
  script.dennisDoorGlassObject = *cell.doorGlass;
}

/// After the rage: Dennis on the floor by the broken door with his mother, then out on his balcony.
void StageDennisBalcony(const StoryStage& story) {
  auto& inside = story.Need<QVDennisInsidePastTapped>();
  inside.cameraTarget = ViewOf(kDennisThen, Face::Left);
  const StepStage crying = story.Step(DennisStep::Inside).OpenWindows({Era::Past}).LookIn({Era::Past});
  crying.Person(Who::Dennis, kDennisThen, kDennisOnTheFloor, motion::HugKnees())
      .TapWithoutGesture("Collider - 2 - Dennis - Inside Past")
      .Hint()
      .LeadsTo({"Path Arrow - 2 - Dennis - 2", &crying.At(kDennisThen), kOnTheBalcony.position});
  crying.Person(Who::DennisMother, kDennisThen, kDennisOnTheFloor.Beside(0.05F, -0.6F, 25), motion::Kneel())
      .Tap("Collider - 2 - Dennis Mom - Inside Past");

  for (const StepStage& step : story.Steps(DennisStep::Balcony, DennisStep::Done)) {
    step.OpenWindows({Era::Past}).LookIn({Era::Past});
    step.Person(Who::DennisMother, kDennisThen, OnFloor(1.4F, 3.5F), motion::HandOnWindow().Looking(0, 10))
        .Tap("Collider - 2 - Dennis Mom - Inside Past");
  }

  auto& finale = story.Need<QVDennisBalconyTapped>();
  finale.cameraTarget = ViewOf(kLeroyThen, Face::Left);
  // Both balconies in view.
  finale.cameraTarget.targetYHeight = BaseHeight(Quarter::Leroy) + 2.4F;
  const StepStage listening = story.Step(DennisStep::Balcony);
  const Motion leaning = motion::Lean(kRailingHeight).Looking(-15, 25);
  Actor bored = listening.Person(Who::Dennis, kDennisThen, kAtDennisRail, leaning);
  bored.figure.State("Bored", leaning).State("Jammin", motion::Jam().Looking(0, 30));
  bored.TapWithoutGesture("Collider - 2 - Dennis - {}").Hint();
  finale.dennisIdleAnimator = bored.figure.animator;
  finale.shakeHeadAnimation = bored.GetReaction().shakeHeadAnimation;
  auto& listener = story.Need<QVDennisPastBalconyStateManager>();
  listener.dennisIdleAnimator = bored.figure.animator;

  story.Step(DennisStep::Done)
      .Person(Who::Dennis, kDennisThen, kAtDennisRail, motion::Jam().Looking(0, 30))
      .Tap("Collider - 2 - Dennis - 3 - Dennis Past Done");
}

/// Grown up, in the flat he has painted, until he goes down to Leroy's.
void StageDennisNow(const StoryStage& story) {
  for (const StepStage& step : story.Steps(DennisStep::Window, DennisStep::Balcony)) {
    // His facade has to be opened for him to be tapped.
    step.LookIn({Era::Present});
    step.Person(Who::Dennis, kDennisNow, OnFloor(1.2F, 3.0F, -60), motion::WaterPlants())
        .Tap("Collider - 2 - Dennis - Inside Present");
  }
}

// Both flats.

Object& Dressing(const Site& site, const char* name, std::initializer_list<std::pair<Model, Spot>> things) {
  Object& dressing = site.Root().AddChild(name);
  for (const auto& [model, spot] : things) Place(dressing, "Dressing", model, spot.position, spot.yaw);
  return dressing;
}

void DressFlats(Scene& scene, QVStory1OnStart& leroy, QVStory2OnStart& dennis) {
  auto& rooms = scene.Single<Rooms>();
  leroy.leroyCellLightPast = *rooms.Of(Quarter::Leroy, Era::Past).lamp;
  leroy.leroyCellLightPresent = *rooms.Of(Quarter::Leroy, Era::Present).lamp;
  dennis.dennisCellLightPast = *rooms.Of(Quarter::Dennis, Era::Past).lamp;
  dennis.dennisCellLightPresent = *rooms.Of(Quarter::Dennis, Era::Present).lamp;

  // His mother's radio stays on the fridge until the boys have their own music; then a second stool waits outside.
  leroy.leroyDressingPast0123 = Dressing(kLeroyThen, "Radio", {{PocketRadio(Red), OnFloor(2.3F, 0.3F).Up(0.92F)}});
  leroy.leroyDressingPast4 = Dressing(kLeroyThen, "Visitor's Stool", {{Stool(Teal), OnFloor(4.5F, 3.45F)}});
  leroy.leroyDressingPresent0123 = Dressing(kLeroyNow, "One Microphone", {});
  leroy.leroyDressingPresent4 =
      Dressing(kLeroyNow, "Two Microphones",
               {{MicrophoneStand(), OnFloor(1.75F, 1.25F)}, {Guitar(Teal), OnFloor(0.5F, 1.4F, 90).Up(0.55F)}});

  // The father's coat hangs by the door until he has gone; Dennis's guitar goes with him to Leroy's.
  dennis.dennisDressingPast012 =
      Dressing(kDennisThen, "Father's Coat", {{CoatStand(Coat(Ebony)), OnFloor(0.35F, 1.3F)}});
  dennis.dennisDressingPast34 = Dressing(kDennisThen, "Empty Stand", {{CoatStand(), OnFloor(0.35F, 1.3F)}});
  dennis.dennisDressingPresent0123 =
      Dressing(kDennisNow, "Guitar", {{Guitar(Red), OnFloor(3.6F, 2.0F, -90).Up(0.55F)}});
  dennis.dennisDressingPresent4 = Dressing(kDennisNow, "Gone To Practice", {});
}

// The camera sequences: the flythrough plays Dennis's window scene through to the blow and breaks the same glass, and
// the slower shots show the same scene, Leroy's mother and his music.

void LendToTheShots(Scene& scene, const StoryStage& leroy, const StoryStage& dennis, const LeroyDone& done) {
  const auto& window = dennis.Need<QVDennisWindowTapped>();
  auto& flythrough = scene.Single<QVTrailerShot10>();
  flythrough.leroyMusicParticles = &done.music;
  flythrough.dennisStartAnimation = &*window.dennisStartAnimation;
  flythrough.breakableWindowObject = &*window.breakableWindowObject;
  flythrough.doorObject = &*window.doorObject;
  flythrough.doorGlassObject = &*window.doorGlassObject;

  auto& ending = scene.Single<QVEndOfDemoShot>();
  ending.dennisStartAnimation = flythrough.dennisStartAnimation;
  ending.leroyMomAnimation = &*leroy.Need<QVStory1OnStart>().leroyMomAnimation1;

  auto& climb = scene.Single<QVTrailerShot5>();
  climb.dennisStartAnimation = flythrough.dennisStartAnimation;
  climb.pastLeroyObject = &done.pastLeroy;
}

// Photographs.

void FramePhotos(Scene& scene) {
  auto& building = scene.Single<Building>();

  // The given halves: each man in his flat today, where the boy's story will begin.
  const Framing leroysWindow{{2.3F, 1.45F, 9.2F}, {2.05F, 1.2F, 2.7F}, 27};
  Object& studio = kLeroyNow.Root().AddChild("Photograph 1-0-1");
  AddFigure(studio, Present(Who::Leroy), kLeroyDancing.position, -15).Idle(motion::PlayGuitar().Looking(0, 10));
  StageCachedPhoto(scene, "1-0-1", building.FrameOf(Quarter::Leroy), leroysWindow,
                   {.sceneHolder = &studio, .floors = {0, 0, 0, 0, 0, 0}});

  const Framing dennisWindow{{2.2F, 1.45F, 9.3F}, {2.35F, 1.15F, 2.6F}, 28};
  Object& painted = kDennisNow.Root().AddChild("Photograph 2-0-1");
  AddFigure(painted, Present(Who::Dennis), {2.6F, 0, 2.9F}, -20).Idle(motion::Drink(Prop::Mug).Looking(10, 0));
  StageCachedPhoto(scene, "2-0-1", building.FrameOf(Quarter::Dennis), dennisWindow,
                   {.sceneHolder = &painted, .floors = {0, 0, 1, 0, 0, 0}});

  // The meeting: one balcony straight above the other. Today the two play on the lower one.
  // Straight at the balcony column and the corner beyond it, so that the past photograph holds the past side of the
  // face and the street, and not the coloured flats over the seam.
  const Framing balconies{{12.8F, 4.0F, 3.7F}, {4.5F, 3.75F, 3.25F}, 50};
  FramePhoto(scene, "1-1-0", building.FrameOf(Quarter::Leroy), balconies);
  Object& band = kLeroyNow.Root().AddChild("Photograph 1-1-1");
  AddFigure(band, Present(Who::Leroy), kOnTheBalcony.Beside(0, -0.45F).position, 100).Idle(motion::PlayGuitar());
  AddFigure(band, Present(Who::Dennis), kOnTheBalcony.Beside(0, 0.5F).position, 80).Idle(motion::Jam());
  Place(band, "Boom Box", BoomBox(), kBoomBoxSpot.position, kBoomBoxSpot.yaw);
  StageCachedPhoto(scene, "1-1-1", building.FrameOf(Quarter::Leroy), balconies,
                   {.sceneHolder = &band, .floors = {0, 0, 1, 0, 3, 2}});
}

}  // namespace

void StageLeroyAndDennis(Scene& scene) {
  const StoryStage leroy(scene, StoryId::Leroy);
  const StoryStage dennis(scene, StoryId::Dennis);
  leroy.Add<QVStory1OnEnd, QVLeroyMotherInsidePastTapped, QVLeroyOutsidePresentTapped, QVLeroyPastDoneTapped,
            QVLeroyPresentDoneTapped>();
  dennis.Add<QVStory2OnEnd, QVDennisInsidePresentTapped, QVDennisMomInsidePastTapped, QVDennisPastDoneTapped,
             QVDennisPresentDoneTapped>();
  leroy.Finish<QVLeroyDennisStoryFinished>();
  auto& leroyScript = leroy.Need<QVStory1OnStart>();
  auto& dennisScript = dennis.Need<QVStory2OnStart>();
  dennis.Need<QVStory2Depends>().leroyBoomBoxManager = leroy.Need<QVLeroyBoomBoxManager>();
  dennis.Need<QVDennisPastBalconyStateManager>().leroyBoomBoxManager = leroy.Need<QVLeroyBoomBoxManager>();

  LayCables(scene);
  StageLeroyWindow(scene, leroy);
  StageLeroyDoor(scene, leroy, leroyScript);
  StageLeroyNow(leroy);
  Object& boomBox = StageLeroyBalcony(scene, leroy, leroyScript);
  const LeroyDone done = StageLeroyDone(leroy, dennis, boomBox);
  StageDennisWindow(scene, dennis);
  StageDennisDoor(scene, dennis, dennisScript);
  StageDennisBalcony(dennis);
  StageDennisNow(dennis);
  DressFlats(scene, leroyScript, dennisScript);
  FramePhotos(scene);
  LendToTheShots(scene, leroy, dennis, done);
}

}  // namespace ondrevo
