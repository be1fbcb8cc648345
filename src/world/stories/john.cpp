#include "world/rooms/john.h"

#include "core/stories_manager.h"
#include "engine/scene/scene.h"
#include "scenery/dissolve.h"
#include "sequences/end_of_demo_shot.h"
#include "stories/morning/john_father_handlers.h"
#include "stories/morning/john_handlers.h"
#include "stories/morning/john_motions.h"
#include "stories/morning/john_story.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/effects/particle_recipes.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/ground_floor.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"

/// A boy watches from the window as his father walks out, and keeps the photograph of the two of them. Grown up, he
/// looks down from his bedroom window at the old man outside the bar, and goes down to sit with him.
namespace ondrevo {
namespace {

using namespace spots::john;
using spots::ground_floor::kBarStools;

constexpr Site kFlatThen = InPast(Quarter::John);
constexpr Site kFlatNow = InPresent(Quarter::John);
constexpr Site kBedroomThen = InPast(Quarter::JohnBedroom);
constexpr Site kBedroomNow = InPresent(Quarter::JohnBedroom);
constexpr Site kBarThen = InPast(Quarter::Bar);
constexpr Site kBarNow = InPresent(Quarter::Bar);

// The flat.
constexpr Spot kBoyAtWindow = OnFloor(1.1F, 3.45F, 15);
constexpr Spot kFatherLeaving = OnFloor(2.75F, 2.75F, -100);
/// Far enough from him that his arguing hands stop short of her.
constexpr Spot kMotherScolding = OnFloor(1.45F, 2.55F, 75);
/// By his suitcase, turned back towards the boy.
constexpr Spot kByTheDoor = OnFloor(3.1F, 1.05F, -40);
/// Off to the side of his mother at the table, so that he does not stand before her through the window.
constexpr Spot kBoyAlone = OnFloor(2.85F, 2.65F, 215);
constexpr Spot kTowardsHisRoom = OnFloor(0.45F, 0.8F);
constexpr Spot kManAtTable = kJohnsChair;
// The bedroom.
constexpr Spot kOnBedEdge = OnFloor(0.95F, 1.45F, 70);
constexpr Spot kDeskPhoto = OnFloor(2.25F, 0.45F, 200).Up(0.75F);
constexpr Spot kDeskFrame = OnFloor(2.6F, 0.45F, 180).Up(0.75F);
constexpr Spot kManAtWindow = OnFloor(1.95F, 3.35F, 0);
// The bar. The front is the left face, and he waits out there, in sight of his son's window when the floors agree.
constexpr Spot kFatherOutside = {OnFace(Face::Left, 2.85F, 0, 0.85F), 90};
constexpr Spot kFatherOnStool = kBarStools[1];
/// Beside his father and half behind him, so that the two are seen side by side through the front.
constexpr Spot kJohnOnStool = OnFloor(3, 2.55F, 215);

const Opening& PictureWindow(Quarter quarter) { return OpeningsOf(quarter).front(); }
const Opening& BarFront() { return OpeningsOf(Quarter::Bar).back(); }

/// The photograph of the boy on his father's shoulders, which both of them kept.
MeshRef FamilyPhoto() {
  return CachedMesh("john's photograph", [] { return props::Photograph(props::Motif::Family, palette::Brass); });
}
MeshRef LoosePrint() {
  return CachedMesh("john's print", [] { return props::Poster(props::Motif::Family, {0.13F, 0.1F}).Pitched(-80); });
}

Motion OnStool() { return motion::Drink(Prop::Beer).Sitting(0.72F); }

/// Keeps a neck where a tween leaves it, for a head that drops and stays down.
Object& DroppingNeck(Figure& figure) {
  figure.Release(kNeck);
  return figure.Neck();
}

/// A collider whose handler shakes the person's head at this step without stilling them first.
Tappable TapWithHeadShake(Actor& actor, std::string_view colliderName, StoryHandler& handler, int step) {
  Reaction shake = actor.GetReaction();
  shake.idleAnimator = nullptr;
  handler.reactions[step] = shake;
  return actor.TapWithoutGesture(colliderName);
}

void StageFlat(const StoryStage& story, QVStory6OnStart& script) {
  auto& windowTapped = story.Need<QVJohnWindowTapped>();
  windowTapped.cameraTarget = ViewOf(kFlatThen, Face::Right);
  const StepStage window = story.Step(JohnStep::Window);
  const Actor boy = window.Person(Who::John, kFlatThen, kBoyAtWindow, motion::LookOut());
  const Actor father = window.Person(Who::JohnsFather, kFlatThen, kFatherLeaving, motion::Argue());
  const Actor mother = window.Person(Who::JohnsMother, kFlatThen, kMotherScolding, motion::Scold());
  father.figure.State("Leave", Acting()
                                   .At(0, motion::Argue())
                                   .At(1, motion::Stand())
                                   .WalkTo(1.3F, 3.3F, kByTheDoor.position)
                                   .Face(3.4F, kByTheDoor.yaw)
                                   .At(3.8F, motion::Wave()));
  windowTapped.fatherLeavesAnimation = father.figure.animator;
  window.Tap("Collider - 6 - John Past - {}", kFlatThen, BoxOver(PictureWindow(Quarter::John)))
      .Outlines({&boy.figure.renderer, &father.figure.renderer, &mother.figure.renderer})
      .Hint(PictureWindow(Quarter::John).Center(0.3F) + kUp * 0.8F);

  const StepStage alone = story.Step(JohnStep::Alone);
  alone.Person(Who::John, kFlatThen, kBoyAlone, motion::Cry())
      .TapWithoutGesture("Collider - 6 - John Inside Past - {}")
      .Hint()
      .LeadsTo({"Path Arrow - 6 - John Inside Present - 1", &alone.At(kFlatThen), kTowardsHisRoom.position});

  // The man eats alone where the three of them did; his mother has grown old on the sofa.
  for (const StepStage& step : story.Steps(JohnStep::Window, JohnStep::Alone))
    step.Person(Who::John, kFlatNow, kManAtTable, motion::Eat().Sitting()).Tap("Collider - 6 - John Present - {}");
  for (const StepStage& step : story.Steps(JohnStep::Window, JohnStep::AtBar)) {
    step.Person(Who::JohnsMother, kFlatNow, kSofa, motion::ReadNewspaper().Sitting())
        .Tap("Collider - 6 - John Mother Present - {}");
  }
  for (const StepStage& step : story.Steps(JohnStep::Alone, JohnStep::AtBar)) {
    step.Person(Who::JohnsMother, kFlatThen, kMothersChair, motion::HeadInHands())
        .Tap("Collider - 6 - John Mother Inside Past - {}");
  }

  // Before the fight his suitcase waits by the door; after it, his chair has been knocked over.
  Object& packed = kFlatThen.Root().AddChild("John Dressing Past 0");
  Place(packed, "Suitcase", props::Suitcase(palette::Walnut), {3.3F, 0, 0.45F}, 80);
  Object& gone = kFlatThen.Root().AddChild("John Dressing Past 12345");
  Place(gone, "Fallen Chair", props::Chair(palette::Teak, palette::Moss).Pitched(90), {3.35F, 0.22F, 1.8F}, -60);
  script.johnDressingPast0 = packed;
  script.johnDressingPast12345 = gone;
}

void StageBedroom(const StoryStage& story, QVStory6OnStart& script) {
  // The boy with the photograph, as long as the man has it.
  const StepStage photograph = story.Step(JohnStep::Photograph);
  Actor boy = photograph.Person(Who::John, kBedroomThen, kOnBedEdge, motion::LookAtPhoto().Sitting());
  auto& boyTapped = story.Need<QVJohnInsidePastTapped>();
  TapWithHeadShake(boy, "Collider - 6 - John Inside Past - {}", boyTapped, JohnStep::Photograph);
  script.johnPastShow = boy.Show();
  script.johnPastRenderer = boy.figure.renderer;
  Renderer& print = photograph.Thing(kBedroomThen, LoosePrint(), OnFloor(1.3F, 1.2F).Up(0.5F));
  Renderer& frame = photograph.Thing(kBedroomThen, FamilyPhoto(), kDeskFrame);
  script.johnPastPhotoShow = ShowEffectOf(print);
  script.johnPastPhotoFrameShow = ShowEffectOf(frame);
  script.johnPastPhotoRenderer = print;
  script.johnPastPhotoFrameRenderer = frame;
  auto& sway = story.Need<QVJohnSwayWhileLookingAtPhoto>();
  sway.neckObject = boy.figure.Neck();
  script.johnSwayWhileLookingAtPhoto = sway;
  for (const StepStage& step : story.Steps(JohnStep::HoldsPhoto, JohnStep::AtBar)) {
    Actor asleep = step.Person(Who::John, kBedroomThen, kBed, motion::Sleep());
    TapWithHeadShake(asleep, "Collider - 6 - John Inside Past - {}", boyTapped, step.Index());
    step.Thing(kBedroomThen, FamilyPhoto(), kDeskFrame);
  }

  // The man on his bed, and the photograph on his desk, which he takes up.
  auto& pickUp = story.Need<QVJohnAndFatherPhotoPresentTapped>();
  pickUp.cameraTarget = ViewOf(kBedroomNow, Face::Right);
  Actor man = photograph.Person(Who::John, kBedroomNow, kOnBedEdge, motion::Sad().Sitting().Looking(-40));
  script.johnPresentShow = man.Show();
  script.johnPresentRenderer = man.figure.renderer;
  pickUp.johnOnBedHide = man.Hide();
  Renderer& deskPhoto = photograph.Thing(kBedroomNow, LoosePrint(), kDeskPhoto);
  Renderer& deskFrame = photograph.Thing(kBedroomNow, FamilyPhoto(), kDeskFrame);
  pickUp.photoOnDeskHide = HideEffectOf(deskPhoto);
  pickUp.photoFrameOnDeskHide = HideEffectOf(deskFrame);
  photograph
      .Tap("Collider - 6 - John Father Photo Present - {}", kBedroomNow,
           BoxOn(kDeskPhoto.position - Vec3(0, 0.05F, 0), {0.7F, 0.4F, 0.45F}))
      .Outlines({&deskPhoto, &deskFrame})
      .Hint(kDeskPhoto.position + Vec3(0.15F, 0.55F, 0.1F));
  Actor holding = photograph.Person(Who::John, kBedroomNow, kOnBedEdge, motion::LookAtPhoto().Sitting());
  pickUp.johnOnBedShow = holding.Show();
  pickUp.johnOnBedRenderer = holding.figure.renderer;
  Renderer& heldFrame = holding.figure.Hold(Hand::Left, FamilyPhoto());
  pickUp.photoFrameInHandShow = ShowEffectOf(heldFrame);
  pickUp.photoFrameInHandRenderer = heldFrame;
  Renderer& heldPrint = holding.figure.Hold(Hand::Right, LoosePrint());
  pickUp.photoInHandShow = ShowEffectOf(heldPrint);
  pickUp.photoInHandRenderer = heldPrint;

  const StepStage holds = story.Step(JohnStep::HoldsPhoto);
  Actor thinking = holds.Person(Who::John, kBedroomNow, kOnBedEdge, motion::LookAtPhoto().Sitting());
  thinking.figure.Hold(Hand::Left, FamilyPhoto());
  thinking.TapWithoutGesture("Collider - 6 - John Present - {}")
      .Hint()
      .LeadsTo({"Path Arrow - 6 - John - 3", &holds.At(kBedroomNow), kManAtWindow.position});

  // At his window, looking down at the street.
  auto& man4 = story.Need<QVJohnInsidePresentTapped>();
  man4.targetYHeight = BaseHeight(Quarter::Bar) + 1.5F;
  man4.targetYRotation = float(Bearing(Quarter::Bar, Face::Left, kWindowAboveTheBar));
  const StepStage atWindow = story.Step(JohnStep::AtWindow);
  // He fades in at the window as the step begins, so that he is never there while he still sits on his bed.
  Actor looking = atWindow.Person(Who::John, kBedroomNow, kManAtWindow, motion::LookDown()).ComesIn();
  looking.figure.Hold(Hand::Left, FamilyPhoto());
  man4.reactions[JohnStep::AtWindow] = {nullptr, looking.GetReaction().shakeHeadAnimation};
  atWindow.Tap("Collider - 6 - John Present - {}", kBedroomNow, BoxOver(PictureWindow(Quarter::JohnBedroom)))
      .Outlines({&looking.figure.renderer})
      .Hint(PictureWindow(Quarter::JohnBedroom).Center(0.3F) + kUp * 0.8F);
}

/// Gives the young father on his stool at each step, by step.
std::vector<Object*> StageBar(const StoryStage& father, const StoryStage& john, QVStory5OnStart& fatherScript) {
  auto& atBar = father.Need<QVJohnFatherAtBarTapped>();
  atBar.cameraTarget = ViewOf(kBarNow, Face::Left);

  // In the past he is young, and never alone.
  std::vector<Object*> young;
  for (const StepStage& step : father.Steps(FatherStep::Waiting, FatherStep::WithJohn)) {
    young.push_back(
        &step.Person(Who::JohnsFather, kBarThen, kFatherOnStool, motion::Laugh().Sitting(0.72F)).figure.GetObject());
    step.Person(PastStranger(2), kBarThen, kBarStools[0], motion::Toast().Sitting(0.72F));
  }

  father.Step(FatherStep::Waiting).Person(Who::JohnsFather, kBarNow, kFatherOnStool, OnStool());
  const StepStage first = father.Step(FatherStep::AtBar);
  Actor drinking = first.Person(Who::JohnsFather, kBarNow, kFatherOnStool, OnStool());
  first.Tap("Collider - 5 - John Father - {}", kBarNow, BoxOver(BarFront()))
      .Outlines({&drinking.figure.renderer})
      .Hint(BarFront().Center(0.3F) + kUp * 0.6F);
  auto& drop = father.Need<QVJohnFatherDropHeadForBarPhoto>();
  drop.neckObject = DroppingNeck(drinking.figure);
  atBar.johnFatherDropHeadForBarPhoto = drop;

  // After a load his arrow is gone, so the second tap on him acts by itself.
  const StepStage second = father.Step(FatherStep::HeadDown);
  Actor slumped = second.Person(Who::JohnsFather, kBarNow, kFatherOnStool, motion::Slump(0.72F).Looking(0, 25));
  second.Tap("Collider - 5 - John Father - {}", kBarNow, BoxOver(BarFront()))
      .Outlines({&slumped.figure.renderer})
      .Hint(BarFront().Center(0.3F) + kUp * 0.6F)
      .LeadsTo({"Path Arrow - 5 - John Father - 2", &second.At(kBarNow), kFatherOutside.position,
                spots::ground_floor::OutOfTheBarDoor(kFatherOnStool.position, kFatherOutside.position),
                "johns father bar present"});

  // Out in front, he glances up over his right shoulder, where his son's window is when the floors agree.
  const StepStage outside = father.Step(FatherStep::Outside).OpenWindows();
  outside.Person(Who::JohnsFather, kBarNow, kFatherOutside, motion::Smoke().Looking(35, -30))
      .ComesIn()
      .Tap("Collider - 5 - John Father - {}");

  const StepStage together = father.Step(FatherStep::WithJohn).RevealsPhoto();
  Actor beside = together.Person(Who::JohnsFather, kBarNow, kFatherOnStool, OnStool().Looking(-55));
  TapWithHeadShake(beside, "Collider - 5 - John Father Done - {}", father.Need<QVJohnFatherPresentDoneTapped>(),
                   FatherStep::WithJohn);
  const StepStage johnAtBar = john.Step(JohnStep::AtBar);
  johnAtBar.Thing(kBarNow, CachedMesh("john's stool", [] { return props::BarStool(palette::Red); }), kJohnOnStool);
  Actor son = johnAtBar.Person(Who::John, kBarNow, kJohnOnStool, motion::Sit(0.72F).Looking(-20, 10));
  TapWithHeadShake(son, "Collider - 6 - John Done - {}", john.Need<QVJohnPresentDoneTapped>(), JohnStep::AtBar);
  auto& johnsDrop = father.Need<QVJohnDropHeadForBarPhoto>();
  johnsDrop.neckObject = DroppingNeck(son.figure);
  fatherScript.johnDropHeadForBarPhoto = johnsDrop;

  // The bar's view belongs to the father's story, and stays open in the present for the others who use the bar.
  for (const StepStage& step : father.Steps(FatherStep::Waiting, FatherStep::WithJohn))
    step.LookIn({Era::Present}).OpenWindows();
  return young;
}

void StageLookIns(const StoryStage& john) {
  for (const StepStage& step : john.Steps(JohnStep::Window, JohnStep::AtBar))
    step.LookIn().LookIn({Era::Past, Era::Present}, 1);
  john.Step(JohnStep::Window).OpenWindows({Era::Past});
  for (const StepStage& step : john.Steps(JohnStep::Alone, JohnStep::AtBar)) step.OpenWindows();
}

void ConnectLights(Scene& scene, QVStory6OnStart& script) {
  auto& rooms = scene.Single<Rooms>();
  script.johnCellLightPast = rooms.Of(Quarter::John, Era::Past).lamp;
  script.johnCellLightPresent = rooms.Of(Quarter::John, Era::Present).lamp;
  script.johnBedroomCellLightPast = rooms.Of(Quarter::JohnBedroom, Era::Past).lamp;
  script.johnBedroomCellLightPresent = rooms.Of(Quarter::JohnBedroom, Era::Present).lamp;
}

/// The face of the building on which his bedroom window looks out over the bar's front: the clue to the last pair.
constexpr Framing kWindowOverBar{{18, 6.4F, 0.3F}, {4, 5.6F, 0.3F}, 49};

void FramePhotos(Scene& scene) {
  auto& building = scene.Single<Building>();
  const Framing atHisWindow{{2.1F, 1.6F, 9.5F}, {1.9F, 1.25F, 3}, 27};
  FramePair(scene, "5-0", Quarter::John, atHisWindow);
  Object& alone = kFlatNow.Root().AddChild("Photograph 5-0-1");
  AddFigure(alone, Present(Who::John), OnFloor(2.55F, 3.3F).position, 10).Idle(motion::LookOut());
  // At her place at the table, to one side of him, where the window shows her whole; the sofa stands behind the
  // wall beside it.
  AddFigure(alone, Present(Who::JohnsMother), kMothersChair.position, kMothersChair.yaw)
      .Idle(motion::ReadNewspaper().Sitting());
  StageCachedPhoto(scene, "5-0-1", building.FrameOf(Quarter::John), atHisWindow,
                   {.sceneHolder = &alone, .floors = {1, 1, 0, 1, 1, 1}});

  // Wide and high enough to hold the whole of the sign over the window.
  const Framing atTheCounter{{9.5F, 1.5F, 2.3F}, {2.6F, 1.4F, 1.95F}, 33};
  FramePair(scene, "5-1", Quarter::Bar, atTheCounter);
  Object& young = kBarThen.Root().AddChild("Photograph 5-1-0");
  AddFigure(young, Past(Who::JohnsFather), kFatherOnStool.position, 110).Idle(motion::Toast().Sitting(0.72F));
  AddFigure(young, PastStranger(2), kBarStools[0].position, 140).Idle(motion::Laugh().Sitting(0.72F));
  StageCachedPhoto(scene, "5-1-0", building.FrameOf(Quarter::Bar), atTheCounter,
                   {.sceneHolder = &young, .floors = {1, 1, 1, 1, 1, 3}});

  const Framing onHisBed{{2.2F, 1.7F, 8.5F}, {1.05F, 0.95F, 1.5F}, 24};
  FramePair(scene, "5-2", Quarter::JohnBedroom, onHisBed);
  Object& boy = kBedroomThen.Root().AddChild("Photograph 5-2-0");
  AddFigure(boy, Past(Who::John), kOnBedEdge.position, 20).Idle(motion::LookAtPhoto().Sitting());
  StageCachedPhoto(scene, "5-2-0", building.FrameOf(Quarter::JohnBedroom), onHisBed,
                   {.sceneHolder = &boy, .floors = {1, 1, 2, 1, 1, 1}});

  // The boy waves down from his open window to his father at the bar's door, who turns and waves up at him: the two
  // faces look the same way.
  FramePair(scene, "5-3", Quarter::Bar, kWindowOverBar);
  Object& waving = kBarThen.Root().AddChild("Photograph 5-3-0");
  // The bedroom keeps its place beside and above the bar whenever the two floors are in the same state, as they are
  // while the scene is built.
  Object& bedroom = building.FrameOf(Quarter::JohnBedroom);
  Object& bar = building.FrameOf(Quarter::Bar);
  // Up on his desk chair at the open window, so that the sill hides no more than his knees.
  constexpr float kOnTheChair = props::kSeatHeight;
  const Vec3 atWindow = bar.ToLocal(bedroom.ToWorld(OnFloor(1.95F, 3.5F).position));
  Place(waving, "Chair", props::Chair(palette::Teak, palette::Moss), atWindow, kFatherOutside.yaw + 180);
  const float upAtHim =
      glm::degrees(std::atan2(atWindow.x - kFatherOutside.position.x, atWindow.z - kFatherOutside.position.z));
  AddFigure(waving, Past(Who::JohnsFather), kFatherOutside.position, upAtHim).Idle(motion::Wave().Looking(0, -40));
  AddFigure(waving, Past(Who::John), atWindow + Vec3(0, kOnTheChair, 0), kFatherOutside.yaw + 25)
      .Idle(motion::Wave().Looking(-15, 30));
  StageCachedPhoto(
      scene, "5-3-0", bar, kWindowOverBar,
      {.sceneHolder = &waving, .floors = {1, 1, 3, 1, 1, 3}, .prepare = [] {
         // Thrown open, so that nothing stands between the boy and the street.
         for (Renderer* pane : Scene::Get().Single<Building>().CellOf(Quarter::JohnBedroom, Era::Past).panes)
           pane->enabled = false;
       }});
}

/// The slow ending of a demo opens in the street before the bar in the past, where the young man has stepped out for
/// a cigarette while the girls play, and so is not on his stool as well.
void LendToTheEnding(Scene& scene, const std::vector<Object*>& onHisStool) {
  constexpr float kSmokeSeconds = 3;
  auto& ending = scene.Single<QVEndOfDemoShot>();
  Object& outside = kBarThen.Root().AddChild("Slow Ending Father");
  Figure& smoking = AddFigure(outside, Past(Who::JohnsFather), kFatherOutside.position, kFatherOutside.yaw)
                        .Idle(motion::Smoke().Looking(0, -20));
  // Thicker and longer than a cigarette's own thread, so that it is seen from across the street.
  ParticleSystem& smoke = effects::Wisp(smoking.GetObject(), {0.05F, 1.62F, 0.18F});
  smoke.startLifetime = kSmokeSeconds;
  smoke.rate = 10;
  smoke.startSize = 0.1F;
  smoke.endSize = 0.5F;
  smoke.startColor = smoke.endColor = Rgb(0xc8c8c8, 0.6F);
  outside.SetActive(false);
  ending.hiddenUntilShown.push_back(&outside);
  ending.johnFatherHackParticleSystem = &smoke;
  ending.hackObjectsHidden.push_back(onHisStool.at(QVEndOfDemoShot::kShownSteps.at(size_t(StoryId::JohnsFather))));
}

}  // namespace

void StageJohn(Scene& scene) {
  const StoryStage father(scene, StoryId::JohnsFather);
  const StoryStage john(scene, StoryId::John);
  father.Add<QVStory5OnEnd, QVStory5Depends, QVJohnFatherOutsideTapped, QVJohnFatherPresentDoneTapped,
             QVJohnFatherInsidePastTapped>();
  john.Add<QVStory6OnEnd, QVStory6Depends, QVJohnInsidePastTapped, QVJohnInsidePresentTapped,
           QVJohnMotherInsidePastTapped, QVJohnMotherInsidePresentTapped, QVJohnPresentDoneTapped>();
  father.Finish<QVJohnFatherStoryFinished>();
  auto& fatherScript = father.Need<QVStory5OnStart>();
  auto& johnScript = john.Need<QVStory6OnStart>();
  ConnectLights(scene, johnScript);
  StageFlat(john, johnScript);
  // Watched as the boy's window is; no tap reaches it.
  father.Need<QVJohnFatherWindowTapped>().cameraTarget = john.Need<QVJohnWindowTapped>().cameraTarget;
  StageBedroom(john, johnScript);
  const std::vector<Object*> onHisStool = StageBar(father, john, fatherScript);
  StageLookIns(john);
  FramePhotos(scene);
  LendToTheEnding(scene, onHisStool);
}

}  // namespace ondrevo
