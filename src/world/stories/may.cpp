#include "world/rooms/may.h"

#include "controls/camera_switcher.h"
#include "controls/look_inside_controller.h"
#include "core/stories_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "stories/afternoon/may_dog.h"
#include "stories/afternoon/may_handlers.h"
#include "stories/afternoon/may_story.h"
#include "stories/devices/security_cameras.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/building/windows.h"
#include "world/devices/devices.h"
#include "world/devices/parts.h"
#include "world/people/dog.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"
#include "world/street/places.h"
#include "world/ui/hint_icons.h"

/// May waves her man off from the window, and sees from it whom he meets in the street; his things go out of the
/// window after him. Years later he busks by the door, and cannot meet her eye when she walks her dog past.
namespace ondrevo {
namespace {

using namespace spots::may;
using namespace palette;

constexpr Site kFlatThen = InPast(Quarter::May);
constexpr Site kFlatNow = InPresent(Quarter::May);
constexpr Site kStreetThen = OnStreet(Era::Past);
constexpr Site kStoreNow = InPresent(Quarter::Store);
constexpr Site kEntranceNow = InPresent(Quarter::Entrance);
constexpr Site kBarThen = InPast(Quarter::Bar);

/// At the side window, which looks down on the couple while her floor is in `kMaySeesTheCouple`.
constexpr Spot kAtSideWindow = OnFloor(3.35F, 2, 90);
constexpr Spot kAtTable = OnFloor(1.15F, 2.3F, 160);
constexpr Spot kHisWayOut = OnFloor(0.9F, 1.3F, 40);
/// Under her picture window, on the pavement, in the frame of her flat.
constexpr Spot kBelowHerWindow = OnFloor(2.1F, 5.9F, 180).Up(-BaseHeight(Quarter::May));
/// Outside the bar's left face, where Hussy waits for him.
constexpr Spot kHussyByTheBar = OnFloor(5.1F, 1.1F, 60);
/// The busker by the street door, and May across face 0 from him: the two are on one line while the pavement is in
/// `kBastardSeesMay`.
constexpr Spot kBusking = OnFloor(5.3F, 1.4F, 130);
constexpr Spot kMayOutside = OnFloor(1.4F, 5.3F, -40);
constexpr Spot kDogOutside = OnFloor(2.1F, 5.75F, -60);
/// The busking photograph begins close on him, in the frame of the entrance.
constexpr Framing kCloseOnTheBusker{{7.15F, 1.35F, -0.15F}, {5.3F, 1.25F, 1.4F}, 40};
/// The far end of the past bench, away from the seam.
const Spot kOnTheBench{street::kPastBench.position + Vec3(-0.05F, 0, 0.4F), street::kPastBench.yaw};

Vec3 EulerLookingAt(const Framing& framing) { return ToEuler(LookRotation(framing.lookAt - framing.from)); }

/// The two of them, arms about each other, as the street sees them in the past.
std::pair<Actor, Actor> Couple(const StepStage& step, const Motion& his, const Motion& hers) {
  const Spot him = street::kBastard;
  Actor bastard = step.Person(Who::Bastard, kStreetThen, him, his);
  Actor hussy = step.Person(Who::Hussy, kStreetThen, him.Beside(motion::kEmbraceDistance, 0, 180), hers);
  return {bastard, hussy};
}

/// Returns his, for a hint.
Tappable TapCouple(std::pair<Actor, Actor>& couple) {
  Tappable his = couple.first.Tap("Collider - 9 - Bastard Past - {}");
  Tappable hers = couple.second.Tap("Collider - 9 - Hussy Past - {}");
  his.WithSister(hers);
  return his;
}

/// She has stayed in, and goes about her evening.
Actor MayAtHome(const StepStage& step, const Spot& spot, const Motion& idle) {
  return step.Person(Who::May, kFlatThen, spot, idle);
}

MeshRef SmashedPane() {
  return CachedMesh("may's smashed pane", [] {
    const Opening& side = OpeningsOf(Quarter::May)[1];
    const Patch whole = Patch::Of(side);
    // A jagged rim of glass is all that the guitar left.
    const Model low = Glazing({whole.from, whole.from + 0.5F, whole.bottom, whole.bottom + 0.45F}, -kGlassDepth);
    const Model high = Glazing({whole.to - 0.6F, whole.to, whole.top - 0.35F, whole.top}, -kGlassDepth);
    const Model shard =
        Glazing({whole.to - 0.25F, whole.to, whole.bottom, whole.bottom + 0.8F}, -kGlassDepth).Scaled({1, 1, 1});
    return ToFace(low + high + shard, side.face);
  });
}

/// Her case, his clothes and his guitar, where they landed.
Model HisThings() {
  return props::Suitcase(Teak).Turned(80).At(0.55F, 0, 0.35F) +
         props::Guitar(Ochre).Pitched(-78).At(-0.2F, 0.05F, 0.75F) + props::Shoes(Walnut).At(0.1F, 0, 0.9F);
}

Model BarkMark() {
  const Model bar = Cylinder(0.03F, 0.16F, White, 8).Up(0.08F);
  return bar + Sphere(0.035F, White, 8) + bar.Pitched(28).At(-0.13F, -0.02F, 0) + bar.Pitched(-28).At(0.13F, -0.02F, 0);
}

void StageDressing(Scene& scene, QVStory9OnStart& script) {
  auto& rooms = scene.Single<Rooms>();
  script.mayCellLightPast = *rooms.Of(Quarter::May, Era::Past).lamp;
  script.mayCellLightPresent = *rooms.Of(Quarter::May, Era::Present).lamp;

  Object& pastRoom = kFlatThen.Root();
  Object& presentRoom = kFlatNow.Root();
  Object& his = pastRoom.AddChild("May Dressing Past 0-4");
  Place(his, "His Hat", props::Hat(Ink).Scaled(0.9F), {0.6F, kTableHeight, 3.25F}, 30);
  Place(his, "His Guitar", props::Guitar(Ochre).Pitched(-10), {3.45F, 0, kRoomNear + 0.16F});
  Place(his, "His Coat", props::CoatPegs({Charcoal, Plum}), {0.07F, 1.6F, 0.8F}, 90);
  Object& gone = pastRoom.AddChild("May Dressing Past 5-6");
  Place(gone, "Her Coat Alone", props::CoatPegs({Plum}), {0.07F, 1.6F, 0.8F}, 90);
  // His coat caught on the sill of the window that his things went out of.
  const Opening& side = OpeningsOf(Quarter::May)[1];
  Place(gone, "His Coat Out Of The Window", props::Coat(Charcoal).Scaled(0.75F).Pitched(-15),
        OnFace(side.face, side.Middle() + 0.35F, side.bottom + 0.14F, 0.34F), OutwardYaw(side.face));
  Place(gone, "Frame Face Down", props::Framed(props::Motif::Couple, {0.5F, 0.4F}, White).Pitched(-90),
        {1.7F, 0.02F, 2.6F}, 20);
  script.mayDressingPast01234 = his;
  script.mayDressingPast56 = gone;

  Object& home = presentRoom.AddChild("May Dressing Present 0-5");
  AddDog(home, kDogBasket.position + Vec3(0, 0.08F, 0), 200).Idle("Lie");
  Place(home, "Lead", Torus(0.12F, 0.012F, Red, 12).Pitched(90), {kRoomFar - 0.02F, 1.35F, 0.5F}, -90);
  Object& out = presentRoom.AddChild("May Dressing Present 6");
  Place(out, "Cup Left", props::Cup(Teal), {0.72F, kTableHeight, 2.95F});
  script.mayDressingPresent012345 = home;
  script.mayDressingPresent6 = out;

  Renderer& pane = *scene.Single<Building>().CellOf(Quarter::May, Era::Past).panes.at(1);
  script.mayWindowMeshFilter = pane;
  script.mayWindowMesh = SmashedPane();
}

/// The dog sits by its kennel in the street, where only the camera on her corner reaches it.
void StageDog(Scene& scene, const StoryStage& story, QVStory9OnStart& script, Object& bastardNeck, Object& hussyNeck) {
  Dog& dog = AddDog(scene.Root(), street::kDog.position, street::kDog.yaw);
  dog.Idle("Sit");
  dog.animator.SetBool("isSitting", true);
  Tappable tap(dog.GetObject(), "Dog House", kStreetThen, Dog::Box());
  tap.Outlines({&dog.renderer});

  Renderer& mark = Place(dog.GetObject(), "Bark", BarkMark(), {0, 0.95F, 0.35F});
  mark.material = UnlitMaterial(nullptr, Blend::Alpha).SetKeyword("_KEEPS_COLOR", true);

  auto& handler = story.Need<QVStory9DogTapped>();
  handler.dogAnimator = dog.animator;
  handler.cameraControl = scene.Single<QVCameraSwitcher>().GetObject();
  handler.mainCameraObject = *scene.Single<QVStoriesManager>().mainCameraObject;
  handler.cameraPosition = {0, BaseHeight(Quarter::May), 0};
  handler.cameraRotation = {0, float(Bearing(Quarter::May, kStreetCameraOverKennel)), 0};
  handler.barkIcon = mark.GetObject();
  handler.bastardNeckObject = bastardNeck;
  handler.hussyNeckObject = hussyNeck;
  handler.dogGameObject = dog.GetObject();
  handler.dogHighlightModel = tap.Highlight();
  script.dogByDogHouseObject = dog.GetObject();
  scene.Single<Devices>().closeCameraButton->dogTapped = handler;
}

void StageGoodbye(Scene& scene, const StoryStage& story) {
  auto& may = story.Need<QVMayInsidePastTapped>();
  may.cameraTarget = ViewOf(kFlatThen, Face::Right);
  // Low enough to see him below her window too.
  may.cameraTarget.targetYHeight = 1.4F;
  const StepStage step = story.Step(MayStep::Goodbye).LookIn().LookIn({Era::Present}, 1);
  Actor her = step.Person(Who::May, kFlatThen, kAtTable, motion::Listen().Looking(-10));
  Actor him = step.Person(Who::Bastard, kFlatThen, kHisWayOut, motion::Explain());
  him.figure.Hold(Hand::Left, CachedMesh("his guitar, carried", [] { return props::Guitar(Ochre).Pitched(-80); }));
  may.hideMayEffect = her.Hide();
  may.hideBastardEffect = him.Hide();
  const Opening& window = OpeningsOf(Quarter::May).front();
  step.Tap("Collider - 9 - May - {}", kFlatThen, BoxOver(window))
      .Outlines({&her.figure.renderer, &him.figure.renderer})
      .Hint(window.Center(0.3F) + kUp * 0.7F);

  const Framing framing{{2.8F, -0.9F, 13.2F}, {2.1F, -0.45F, 4.6F}, 38};
  FramePair(scene, "9-0", Quarter::May, framing);
  may.cameraForPhotoObject = scene.Single<QVPhotoWallManager>().Photo("9-0-0").photoCamera->GetObject();
  for (size_t i = 0; i < may.variants.size(); ++i) {
    QVMayInsidePastTapped::Variant& variant = may.variants[i];
    Actor waving = step.Person(Who::May, kFlatThen, kByWindow, motion::Wave());
    Actor below = step.Person(Who::Bastard, kFlatThen, kBelowHerWindow, motion::LookUp());
    below.figure.Hold(Hand::Left, CachedMesh("his guitar, carried", [] { return props::Guitar(Ochre).Pitched(-80); }));
    Object& wave = below.figure.GetObject().AddChild("Waves");
    auto& animator = wave.Add<Animator>();
    animator.AddState("Wave", below.figure.Perform(motion::Wave().Looking(0, -25)));
    animator.enabled = false;
    variant.showMayEffect = waving.Show();
    variant.showMayEffectModel = waving.figure.GetObject();
    variant.bastardShow = below.Show();
    variant.bastardModel = below.figure.GetObject();
    variant.bastardModelAnimator = animator;
    variant.cameraPosition = framing.from;
    variant.cameraRotation = EulerLookingAt(framing);
  }

  // The clue: she still stands at that window, with her dog.
  Object& clue = kFlatNow.Root().AddChild("Photograph 9-0-1");
  AddFigure(clue, Present(Who::May), kByWindow.position, kByWindow.yaw).Idle(motion::LookOut());
  AddDog(clue, kByWindow.position + Vec3(0.55F, 0, -0.3F), 20).Idle("Sit");
  StageCachedPhoto(scene, "9-0-1", scene.Single<Building>().FrameOf(Quarter::May), framing,
                   {.sceneHolder = &clue, .floors = {0, 0, 0, 0, 2, 0}});
}

/// Steps 1 to 4 in the street: the couple, the dog's bark, and what she sees.
void StageCouple(Scene& scene, const StoryStage& story, QVStory9OnStart& script) {
  auto& bastard = story.Need<QVBastardOutsidePastTapped>();
  bastard.targetYHeight = 0;
  // Turned a little past the couple, so that the dog by its kennel is in the picture as well.
  bastard.targetYRotation = 240;

  const StepStage together = story.Step(MayStep::Couple).LookIn().LookIn({Era::Present}, 1);
  auto couple = Couple(together, motion::Hug(), motion::Hug());
  TapCouple(couple).Hint();
  script.swayBastard = story.Need<QVMaySwayBastard>();
  script.swayBastard->spineObject = couple.first.figure.Spine();
  script.swayHussy = story.Need<QVMaySwayHussy>();
  script.swayHussy->spineObject = couple.second.figure.Spine();
  script.swayHussy->swayAmount = -6;
  MayAtHome(together, kTeaChair, motion::Read().Sitting()).Tap("Collider - 9 - May Past - {}");

  const StepStage barking = story.Step(MayStep::Dog).LookIn().LookIn({Era::Present}, 1);
  auto startled = Couple(barking, motion::Hug(), motion::Hug());
  TapCouple(startled);
  startled.first.figure.Release(kNeck);
  startled.second.figure.Release(kNeck);
  MayAtHome(barking, kTeaChair, motion::Read().Sitting()).Tap("Collider - 9 - May Past - {}");
  StageDog(scene, story, script, startled.first.figure.Neck(), startled.second.figure.Neck());
  // Over the dog, which only the camera on her corner can reach.
  AddHintIcon(barking.At(kStreetThen), street::kDog.position + kUp * 1.25F);

  const StepStage heard = story.Step(MayStep::Startled).LookIn().LookIn({Era::Present}, 1);
  // As the bark left them: turned towards the kennel.
  auto looking = Couple(heard, motion::Hug().Looking(55), motion::Hug().Looking(40));
  TapCouple(looking);
  MayAtHome(heard, kAtTable, motion::Startled().Looking(30))
      .TapWithoutGesture("Collider - 9 - May Past - {}")
      .Hint()
      .LeadsTo({"Path Arrow - 9 - May - 3", &heard.At(kFlatThen), kAtSideWindow.position});

  auto& may = story.Need<QVMayInsidePastTapped>();
  const StepStage seen = story.Step(MayStep::AtWindow).LookIn().LookIn({Era::Present}, 1);
  auto kissing = Couple(seen, motion::Kiss(), motion::Kiss());
  TapCouple(kissing);
  kissing.first.figure.Release(kNeck);
  kissing.second.figure.Release(kNeck);
  may.bastardNeck = kissing.first.figure.Neck();
  may.hussyNeck = kissing.second.figure.Neck();
  Actor watching = seen.Person(Who::May, kFlatThen, kAtSideWindow, motion::HandOnWindow().Looking(-20, 25));
  may.reactions.try_emplace(MayStep::AtWindow, watching.GetReaction());
  const Opening& side = OpeningsOf(Quarter::May)[1];
  seen.Tap("Collider - 9 - May Past - {}", kFlatThen, BoxOver(side)).Outlines({&watching.figure.renderer}).Hint();

  // From her side window, in her floor's frame, which is the world's own while the floor is in the state that the
  // scene needs; the given half is the same window above the busker now.
  const Framing fromHerWindow{{4.5F, 1.8F, 2.6F}, {7.4F, -2.8F, 4.6F}, 44};
  FramePair(scene, "9-2", Quarter::May, fromHerWindow);
  may.seeHussyAndBastardCameraObject = scene.Single<QVPhotoWallManager>().Photo("9-2-0").photoCamera->GetObject();
  may.seeHussyAndBastardStartingPosition = fromHerWindow.from;
  may.seeHussyAndBastardEndingPosition = fromHerWindow.from + Vec3(0.6F, -0.5F, 0.3F);
  may.seeHussyAndBastardDuration = 3;
  Object& clue = scene.Root().AddChild("Photograph 9-2-1");
  const Vec3 below = {4.9F, street::kPavementLevel, -7.1F};
  AddFigure(clue, Present(Who::Bastard), below, 240).Idle(motion::PlayGuitar());
  AddFigure(clue, Present(Who::May), below + Vec3(-1.5F, 0, -0.9F), 60).Idle(motion::Stand().Looking(-20));
  AddDog(clue, below + Vec3(-1.1F, 0, -1.5F), 40).Idle("Sit");
  StageCachedPhoto(scene, "9-2-1", scene.Single<Building>().FrameOf(Quarter::May), fromHerWindow,
                   {.sceneHolder = &clue, .floors = {0, 0, 0, 0, 2, 0}});

  // The couple's pair is framed in the street, across the seam by the benches; in the given half she stands there
  // now, in the present, and looks over to where they stood. Looking along the seam from the present side, so that
  // she is near and large, they stand a little beyond, and the two benches lie between.
  // Each half is framed close on its own people: the embrace then, and May with her dog now, seen from the past
  // side with the lamp on the seam beside her.
  const Framing onTheEmbrace{{12.25F, 1.4F, 1.8F}, {8.15F, 0.85F, 3.6F}, 35};
  const Framing byTheBenches{{12.8F, 1.3F, 1.0F}, {9.3F, 0.8F, -0.4F}, 32};
  FramePhoto(scene, "9-1-0", scene.Root(), onTheEmbrace);
  FramePhoto(scene, "9-1-1", scene.Root(), byTheBenches);
  Object& remembered = scene.Root().AddChild("Photograph 9-1-1");
  // Out on the pavement, clear of the store's shutters and well inside the picture.
  const Vec3 acrossTheSeam{9.0F, street::kPavementLevel, -0.45F};
  AddFigure(remembered, Present(Who::May), acrossTheSeam, 35).Idle(motion::Sad().Looking(-25));
  AddDog(remembered, acrossTheSeam + Vec3(0.7F, 0, 0.15F), 20).Idle("Sit");
  StageCachedPhoto(scene, "9-1-1", scene.Root(), byTheBenches, {.sceneHolder = &remembered});
}

/// His things are out in the street, and he sits by them.
void StageThrownOut(Scene& scene, const StoryStage& story, QVStory9OnStart& script) {
  auto& bastard = story.Need<QVBastardOutsidePastTapped>();
  bastard.targetYHeight2 = 0;
  bastard.targetYRotation2 = 256;
  const StepStage step = story.Step(MayStep::ThrownOut).LookIn().LookIn({Era::Present}, 1);
  Actor alone = step.Person(Who::Bastard, kStreetThen, kOnTheBench, motion::HeadInHands());
  alone.Tap("Collider - 9 - Bastard Past - {}").Hint();
  script.bastardSwayWithHeadInHands = story.Need<QVBastardSwayWithHeadInHands>();
  script.bastardSwayWithHeadInHands->spineObject = alone.figure.Spine();
  script.bastardSwayWithHeadInHands->swayAmount = 5;
  for (const StepStage& later : story.Steps(MayStep::ThrownOut, MayStep::Done)) {
    later.Thing(kStreetThen, CachedMesh("his things", HisThings), kOnTheBench.Beside(0.3F, -0.9F, 20));
  }
  FramePair(scene, "9-3", Quarter::Entrance, kCloseOnTheBusker);
  // The first half is taken in the street, looking down on him from the past side, so that only the grey pavement of
  // the past lies behind him and none of the shop that is there today.
  FramePhoto(scene, "9-3-0", scene.Root(), {{9.2F, 4.25F, 4.35F}, {7.9F, 0.55F, 2.1F}, 30});
}

void StageBusking(Scene& scene, const StoryStage& story, QVStory9OnStart& script) {
  const StepStage step = story.Step(MayStep::Busking).LookIn({Era::Past}).LookIn({Era::Present}, 1);
  Actor may = step.Person(Who::May, kStoreNow, kMayOutside, motion::Stand().Looking(-15));
  may.Tap("Collider - 9 - May Present - {}");
  Dog& dog = AddDog(step.At(kStoreNow), kDogOutside.position, kDogOutside.yaw);
  dog.Idle("Sit");
  Actor busker = step.Person(Who::Bastard, kEntranceNow, kBusking, motion::PlayGuitar());
  busker.figure.Release(kNeck);
  busker.Tap("Collider - 9 - Bastard Present - {}").Hint();
  Renderer& caseOpen = step.Thing(
      kEntranceNow,
      CachedMesh(
          "open guitar case",
          [] {
            return props::Suitcase(Wine).Scaled({1.5F, 0.35F, 0.7F}) + props::Tin(Brass, 0.03F).At(0.1F, 0.07F, 0.05F);
          }),
      kBusking.Beside(0.8F, -0.3F, 20));
  Renderer& radio = step.Thing(kEntranceNow, CachedMesh("busker's radio", [] { return props::OldRadio(Teak); }),
                               kBusking.Beside(0.2F, 0.6F, -30));
  script.mayOutsidePresentShow = may.Show();
  script.dogOutsidePresentShow = ShowEffectOf(dog.renderer);
  script.bastardOutsidePresentShow = busker.Show();
  script.bastardGuitarPt1OutsidePresentShow = ShowEffectOf(caseOpen);
  script.bastardRadioOutsidePresentShow = ShowEffectOf(radio);

  auto& handler = story.Need<QVBastardOutsidePresentTapped>();
  handler.bastardNeck = busker.figure.Neck();
  Object& camera = scene.Single<QVPhotoWallManager>().Photo("9-3-1").photoCamera->GetObject();
  handler.bastardCamera = camera;
  // From him to both of them, and her dog.
  const Framing end{{11.5F, 1.6F, -0.3F}, {5.4F, 1, -0.3F}};
  handler.cameraStartPos = kCloseOnTheBusker.from;
  handler.cameraStartRotation = EulerLookingAt(kCloseOnTheBusker);
  handler.cameraEndPos = end.from;
  handler.cameraEndRotation = EulerLookingAt(end);
  handler.cameraMoveDelay = 1;
  handler.cameraMoveDuration = 3;
}

/// Where May, and Hussy, are while the story goes on elsewhere.
void StageBystanders(const StoryStage& story) {
  for (const StepStage& step : story.Steps(MayStep::Goodbye, MayStep::Done)) {
    if (step.Index() != MayStep::Busking) {
      step.Person(Who::May, kFlatNow, kSofa, motion::Read().Sitting()).Tap("Collider - 9 - May Present - {}");
    }
  }
  for (const StepStage& step : story.Steps(MayStep::ThrownOut, MayStep::Done)) {
    // She stands at the window that his things went out of, above its sill and clear of his coat, looking down.
    step.Person(Who::May, kFlatThen, kAtSideWindow.Beside(-0.25F, -0.35F), motion::Sad().Looking(-20, 25))
        .Tap("Collider - 9 - May Past - {}");
  }
  const StepStage done = story.Step(MayStep::Done).LookIn().LookIn({Era::Present}, 1);
  // Home from their walk.
  AddDog(done.At(kFlatNow), kSofa.position + Vec3(0.75F, 0, 0.55F), 250).Idle("Lie");
  story.Step(MayStep::Goodbye)
      .Person(Who::Hussy, kBarThen, kHussyByTheBar, motion::Smoke())
      .Tap("Collider - 9 - Hussy Past - {}");
  // She stays by the bar through the night of the dinner, and nods once the last guests are seated.
  for (const StepStage& step : story.Steps(MayStep::ThrownOut, MayStep::DinnerOver)) {
    Actor hussy = step.Person(Who::Hussy, kBarThen, kHussyByTheBar, motion::ArmsFolded().Looking(-30));
    if (step.Index() == MayStep::DinnerOver) hussy.Nods();
    hussy.Tap("Collider - 9 - Hussy Past - {}");
  }
}

/// The street camera hangs outside, on the corner of her flat. While the flat is open there is no corner, and it would
/// stand in her room, so it goes with the wall.
void HideStreetCameraWhileTheFlatIsOpen(Scene& scene) {
  Object& camera = scene.Single<Devices>().streetCamera->GetObject();
  const QVLookInsideController* lookIn = scene.Single<Building>().LookIn(kStreetCameraCorner);
  if (!lookIn) return;
  const auto shut = [lookIn] { return !lookIn->IsOpen(true) && !lookIn->IsOpen(false); };
  for (const char* part : {"Mount", "Camera Object/Housing"}) {
    if (Object* shown = camera.Find(part)) devices::ShowWhile(*shown, shut);
  }
}

}  // namespace

void StageMay(Scene& scene) {
  const StoryStage story(scene, StoryId::May);
  story.Add<QVStory9OnEnd, QVStory9Depends, QVMayInsidePastTapped, QVMayInsidePresentTapped, QVMayOutsidePresentTapped,
            QVHussyInsidePastTapped, QVHussyOutsidePastTapped, QVBastardOutsidePastTapped,
            QVBastardOutsidePresentTapped>();
  story.Finish<QVMayStoryFinished>();
  auto& script = story.Need<QVStory9OnStart>();
  StageDressing(scene, script);
  StageGoodbye(scene, story);
  StageCouple(scene, story, script);
  StageThrownOut(scene, story, script);
  StageBusking(scene, story, script);
  StageBystanders(story);
  HideStreetCameraWhileTheFlatIsOpen(scene);
}

}  // namespace ondrevo
