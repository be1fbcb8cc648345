#include <fmt/core.h>

#include "core/stories_manager.h"
#include "engine/scene/scene.h"
#include "photos/photo_manager.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "screens/helper_icon_controller.h"
#include "sequences/end_of_demo_shot.h"
#include "stories/afternoon/computers.h"
#include "stories/afternoon/julie_handlers.h"
#include "stories/afternoon/julie_kim_story.h"
#include "stories/afternoon/kim_handlers.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/kit/shapes.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/julie.h"
#include "world/rooms/kim.h"
#include "world/stories/julie_kim_computers.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"
#include "world/ui/hint_icons.h"

/// Two girls play outside the bar until they quarrel, and Kim goes home up the building. Grown up, she lives under the
/// roof with a family of her own and Julie looks after her mother on the third floor. A photograph from the roof,
/// posted to the neighbours, brings Julie down to the street, and Kim walks across the years to the girl she left.
namespace ondrevo {
namespace {

using namespace palette;

constexpr Site kBarThen = InPast(Quarter::Bar);
constexpr Site kCornerNow = InPresent(Quarter::PowerBoxCorner);
constexpr Site kJulieThen = InPast(Quarter::Julie);
constexpr Site kJulieNow = InPresent(Quarter::Julie);
constexpr Site kKimThen = InPast(Quarter::Kim);
constexpr Site kKimNow = InPresent(Quarter::Kim);
constexpr Site kRoofThen = InPast(Quarter::RoofAccess);
constexpr Site kRoofNow = InPresent(Quarter::RoofAccess);

// Outside the bar, in its frame: the girls play along its front, and Julie is left by its corner with the seam.
constexpr Spot kJulieAtPlay = OnFloor(1.2F, 5.2F, 90);
constexpr Spot kKimAtPlay = OnFloor(2.1F, 5.2F, 270);
constexpr Spot kJulieLeft = OnFloor(0.75F, 5.3F, 15);
constexpr Vec3 kKimGoesTo{3.9F, 0, 5.7F};
// Outside the power box corner, in its frame. Its z = 0 edge meets the bar's x = 0 edge at the seam. Kim waits out on
// the pavement on the seam's side of the power box, so that her hint and the box's stand apart; Julie stands behind
// her mother's chair, short of the newspaper boxes by the kerb, so that all three are seen.
constexpr Spot kKimWaits = OnFloor(6.25F, 0.75F, 170);
constexpr Vec3 kKimMeetsJulie{5.4F, 0, 0.45F};
constexpr Spot kJulieWaits = OnFloor(4.85F, 2.95F, 205);
constexpr Spot kMumWaits = OnFloor(5.7F, 2.55F, 200);
// Julie's flat.
constexpr Spot kMumAtHome = OnFloor(2.35F, 2.1F, 0);
constexpr Spot kJulieBehindMum = OnFloor(2.8F, 2.0F, 0);
constexpr Vec3 kToTheWindow{0, 0, 1};
constexpr Spot kMumByWindow = OnFloor(2.3F, 3.1F, 200);
// On the roof, in its frame: by the top of the fire escape.
constexpr Spot kKimOnRoof = OnFloor(2.35F, 2.55F, 35);
constexpr Spot kHusbandOnRoof = OnFloor(1.85F, 3.0F, 50);
constexpr Spot kKidOnRoof = OnFloor(2.9F, 2.35F, 40);
constexpr Vec3 kRoofArrow{3.1F, 0, 1.3F};

MeshRef Wheelchair() {
  return CachedMesh("wheelchair", [] {
    const Model wheel = Torus(0.28F, 0.025F, Charcoal, 18, 4).Rotated({0, 0, 90}).Up(0.3F);
    const Model frame = Rod({-0.22F, 0.45F, -0.2F}, {-0.22F, 0.9F, -0.25F}, 0.015F, Silver) +
                        Rod({0.22F, 0.45F, -0.2F}, {0.22F, 0.9F, -0.25F}, 0.015F, Silver);
    return wheel.At(-0.27F, 0, -0.05F) + wheel.At(0.27F, 0, -0.05F) + Slab({0.44F, 0.06F, 0.42F}, Plum).Up(0.4F) +
           Slab({0.44F, 0.4F, 0.04F}, Plum).At(0, 0.48F, -0.22F) + frame +
           Cylinder(0.05F, 0.05F, Charcoal).Rotated({0, 0, 90}).At(0, 0.05F, 0.25F);
  });
}

/// Julie's mother in her wheelchair, which goes wherever she is taken.
Actor MumInChair(const StepStage& step, const Site& site, const Spot& spot) {
  Actor mum = step.Person(Who::JuliesMother, site, spot, motion::Sit());
  Place(mum.figure.GetObject(), "Wheelchair", Wheelchair(), {0, -0.45F + 0.02F, 0.05F});
  return mum;
}

Actor YoungJulieLeft(const StepStage& step) { return step.Person(Who::Julie, kBarThen, kJulieLeft, motion::Sad()); }

void StagePlay(const StoryStage& julie, const StoryStage& kim) {
  const StepStage play = julie.Step(JulieStep::Playing);
  // Her hands clap below her face, so that both girls are seen at play.
  play.Person(Who::Julie, kBarThen, kJulieAtPlay, motion::Clap()).Tap("Collider - 3 - Julie Past - {}").Hint();
  auto& young = kim.Need<QVKimYoungTapped>();
  young.cameraTarget = julie.Need<QVJulieYoungTapped>().cameraTarget = ViewOf(kBarThen, Face::Right);
  Actor girl = kim.Step(KimStep::Playing).Person(Who::Kim, kBarThen, kKimAtPlay, motion::ReachOut().Looking(0, -20));
  // The ball flies to and fro between them, above their heads, where it hides neither.
  Object& ball = kim.Step(KimStep::Playing)
                     .Thing(kBarThen, CachedMesh("ball", [] { return props::Ball(Red, 0.1F); }), kKimAtPlay)
                     .GetObject();
  const Vec3 hers = kKimAtPlay.Beside(0.4F, 0).position + kUp * 1.05F;
  const Vec3 julies = kJulieAtPlay.Beside(0.35F, 0).position + kUp * 0.95F;
  const Vec3 top = (hers + julies) / 2.0F + kUp * 0.95F;
  Clip throwing;
  throwing.Move(ball, {{0, hers},
                       {0.6F, top, Ease::OutSine},
                       {1.2F, julies, Ease::InSine},
                       {1.8F, top, Ease::OutSine},
                       {2.4F, hers, Ease::InSine}});
  ball.Add<Animator>().AddState("Throw", std::move(throwing.Loop()));
  girl.TapWithoutGesture("Collider - 4 - Kim Past - {}");

  // The quarrel: Kim turns her back and goes, and Julie is left looking after her.
  const StepStage fight = kim.Step(KimStep::Fight).RevealsPhoto();
  Actor leaving = fight.Person(Who::Kim, kBarThen, kKimAtPlay, motion::Argue());
  leaving.figure.Idle(Acting().At(0, motion::Argue()).Face(1, 70).At(1.1F, motion::Walk(), 0.3F).Until(600));
  auto& script = kim.Need<QVKimKidFightScript>();
  script.kimObject = leaving.figure.GetObject();
  script.kimHideWithEffect = leaving.Hide();
  script.walkAwayTarget = kKimGoesTo;
  script.walkAwayDuration = glm::distance(kKimGoesTo, kKimAtPlay.position) / 0.9F;
  script.durationBeforeHideEffect = script.durationBeforeWalkAway + script.walkAwayDuration - 1.5F;
  kim.Need<QVStory4OnStart>().kimKidFightScript = script;

  const StepStage alone = julie.Step(JulieStep::AfterFight).RevealsPhoto();
  // She looks after Kim as she goes.
  Tappable left = alone.Person(Who::Julie, kBarThen, Spot{kJulieLeft.position, 65}, motion::Sad())
                      .Tap("Collider - 3 - Julie Past - {}");
  QVHelperIconController& icon = AddHintIcon(left.GetObject(), left.GetCollider().center + kUp * 1.0F);
  icon.shouldBeVisibleOnStepStart = false;
  if (auto* gate = dynamic_cast<QVColliderDepends*>(&left.Gate())) gate->helperIcons.push_back(&icon);
  script.juliePhotoIconForAfterFight = icon;

  for (int step = JulieStep::Home; step <= JulieStep::Passing; ++step)
    YoungJulieLeft(julie.Step(step)).Tap("Collider - 3 - Julie Past - {}");
}

/// Julie's mother in the past, at her sewing machine, and the child Kim at her piano.
void StageHomesThen(const StoryStage& julie, const StoryStage& kim) {
  for (int step = JulieStep::Playing; step <= JulieStep::Done; ++step) {
    const StepStage home = julie.Step(step).LookIn({Era::Past});
    Actor mum = home.Person(Who::JuliesMother, kJulieThen, spots::julie::kDeskChair, motion::Type().Sitting());
    if (step == JulieStep::Done) mum.Nods();
    if (step > JulieStep::Playing) mum.Tap("Collider - 3 - Julie Mother Inside Past - {}");
  }
  for (int step = KimStep::Fight; step <= KimStep::Done; ++step) {
    const StepStage home = kim.Step(step).LookIn({Era::Past});
    Actor child = home.Person(Who::Kim, kKimThen, OnFloor(2.4F, 1.1F, 180), motion::Type(0.78F).Sitting());
    if (step == KimStep::Done) child.Nods();
    child.Tap("Collider - 4 - Kim Past - {}");
  }
}

/// Where the kite flies over the roof, held by the child at `kKidOnRoof`.
Spot KiteSpot() { return kKidOnRoof.Beside(2.2F, 0.6F).Up(2.6F); }

/// The kite and its line down to the raised right hand, at this height, of the child on the roof.
void FlyKite(Object& parent, float handHeight) {
  Place(parent, "Kite", CachedMesh("kite aloft", [] { return props::Kite(Red).Scaled(1.2F).Pitched(-20); }),
        KiteSpot().position);
  const Vec3 hand = kKidOnRoof.Beside(0.25F, 0.15F).position + kUp * handHeight;
  const Vec3 kite = KiteSpot().position;
  Place(parent, "Kite String", CachedMesh(fmt::format("kite string {}", handHeight), [hand, kite] {
          return Rod(hand, kite, 0.008F, palette::Linen, 3);
        }));
}

/// Kim's family at home in the present, and the way up to the roof. Gives the three on the roof.
std::vector<Renderer*> StageKimsFlat(const StoryStage& kim) {
  using namespace spots::kim;
  // By the sash, but nearer the desk than the sofa, so that she does not stand in front of her husband.
  constexpr Spot kLookingOut = OnFloor(3.45F, 1.55F, 80);
  for (int step = KimStep::Playing; step <= KimStep::Done; ++step) {
    if (step == KimStep::Roof) continue;
    const StepStage home = kim.Step(step).OpenWindows({Era::Present}).LookIn();
    const bool kimHome = step != KimStep::Outside && step != KimStep::Done;
    if (kimHome) {
      // While her computer can be opened she is away from it, looking out at the stair to the roof.
      Actor her = step == KimStep::Playing
                      ? home.Person(Who::Kim, kKimNow, kDeskChair, motion::Type().Sitting())
                      : home.Person(Who::Kim, kKimNow, kLookingOut, motion::LookOut().Looking(-25, -20));
      Tappable tap = her.Tap("Collider - 4 - Kim - {}");
      if (step == KimStep::Fight) {
        std::vector<Vec3> way{kLookingOut.position, OnFace(Face::Left, 2, 0, 0.5F), FlightOf(Quarter::Kim).foot,
                              FlightOf(Quarter::Kim).head, kRoofArrow + kUp * kStoreyHeight};
        tap.Hint().LeadsTo(
            {"Path Arrow - 4 - Kim - 1", &home.At(kRoofNow), kRoofArrow, std::move(way), "kim go to roof"});
      }
    }
    Actor husband = home.Person(Who::KimsHusband, kKimNow, kSofa, motion::Read().Sitting());
    Actor kid = home.Person(Who::KimsChild, kKimNow, kPlayMat, motion::FlyToyPlane().On(motion::SitOnFloor()));
    if (step == KimStep::Done) {
      husband.Nods();
      kid.Nods();
    }
    husband.Tap("Collider - 4 - Kim Husband - {}");
    kid.Tap("Collider - 4 - Kim Kid - {}");
  }
  const StepStage roof = kim.Step(KimStep::Roof).RevealsPhoto().OpenWindows({Era::Present}).LookIn();
  Actor her = roof.Person(Who::Kim, kRoofNow, kKimOnRoof, motion::Point(10, 35));
  her.Tap("Collider - 4 - Kim - {}");
  Actor husband = roof.Person(Who::KimsHusband, kRoofNow, kHusbandOnRoof, motion::LookUp());
  husband.Tap("Collider - 4 - Kim Husband - {}");
  Actor kid = roof.Person(Who::KimsChild, kRoofNow, kKidOnRoof,
                          motion::LookUp().With([](Pose& pose) { pose.Right(InRoom(0.15F, 1.15F, 0.25F)); }));
  kid.Tap("Collider - 4 - Kim Kid - {}");
  FlyKite(roof.At(kRoofNow), 1.15F);
  for (const StepStage& step : kim.Steps(KimStep::Passing, KimStep::Done)) {
    Renderer& photo = step.Thing(
        kKimNow, CachedMesh("kim's print", [] { return props::Photograph(props::Motif::Family, White).Turned(180); }),
        OnFloor(2.15F, 0.3F).Up(0.77F));
    static_cast<void>(photo);
  }
  return {&her.figure.renderer, &husband.figure.renderer, &kid.figure.renderer};
}

/// Julie and her mother at home in the present.
void StageJuliesFlat(Scene& scene, const StoryStage& julie, QVJuliesPCController& computer) {
  using namespace spots::julie;
  const StepStage home = julie.Step(JulieStep::Home).OpenWindows({Era::Present}).LookIn();
  // She takes her mother to the window, arm in arm.
  Actor mum = home.Person(Who::JuliesMother, kJulieNow, kMumAtHome, motion::Stand().Looking(0, 5));
  Actor her = home.Person(Who::Julie, kJulieNow, kJulieBehindMum,
                          motion::Stand().With([](Pose& pose) { pose.Left(InRoom(-0.1F, 1.0F, 0.3F)); }));
  auto& window = julie.Need<QVJulieWindowPresentTapped>();
  window.julieObject = her.figure.GetObject();
  window.julieMomObject = mum.figure.GetObject();
  window.julieObjectHome = kJulieBehindMum.position;
  window.julieMomObjectHome = kMumAtHome.position;
  window.julieObjectTarget = kJulieBehindMum.position + kToTheWindow;
  window.julieMomObjectTarget = kMumAtHome.position + kToTheWindow;
  window.julieMomMoveDuration = 2.5F;
  window.SendHome();
  home.Tap("Collider - 3 - Julie Whole Cell - {}", kJulieNow, {{0.3F, 0.1F, 0.3F}, {4.25F, 2.9F, 4.25F}})
      .Outlines({&mum.figure.renderer, &her.figure.renderer})
      .Hint({2.4F, 2.6F, 4.3F});

  const StepStage atDesk = julie.Step(JulieStep::Computer).OpenWindows({Era::Present}).LookIn();
  Actor typing = atDesk.Person(Who::Julie, kJulieNow, kDeskChair, motion::Type().Sitting());
  // In her rocking chair, which goes with her when they go down.
  Actor waiting = atDesk.Person(Who::JuliesMother, kJulieNow, kMothersChair, motion::Sit().Looking(-30, 0));
  Renderer& chair = *kJulieNow.Root().Find("Mother's Chair")->Get<Renderer>();
  waiting.Tap("Collider - 3 - Julie Mom - {}");
  static_cast<void>(typing);
  computer.julieHide = typing.Hide();
  computer.julieMomHide = waiting.Hide();
  computer.julieMomChairHide = HideEffectOf(chair);

  for (const StepStage& step : julie.Steps(JulieStep::Passing, JulieStep::Outside))
    step.OpenWindows({Era::Present}).LookIn();
  const StepStage done = julie.Step(JulieStep::Done).OpenWindows({Era::Present}).LookIn();
  MumInChair(done, kJulieNow, kMumByWindow).Nods().Tap("Collider - 3 - Julie Mom Present Done");
  done.Person(Who::Julie, kJulieNow, OnFloor(2.9F, 2.75F, 240), motion::LookAtPhoto())
      .Nods()
      .Tap("Collider - 3 - Julie Present Done");

  auto& script = julie.Need<QVStory3OnStart>();
  Object& cell = kJulieNow.Root();
  Object& waitingDressing = cell.AddChild("Dressing For Kim");
  Place(waitingDressing, "Blanket", props::Cushion(Plum).Scaled({1.6F, 0.5F, 1.2F}), {1.3F, 0.47F, 2.2F});
  script.julieDressingPresent2345 = waitingDressing;
  Object& afterDressing = cell.AddChild("Dressing After Kim");
  Place(afterDressing, "Print Of The Two", props::Framed(props::Motif::Friends, {0.42F, 0.32F}, Brass).Turned(90),
        {0.08F, 1.55F, 2.8F});
  Place(afterDressing, "Flowers", props::Vase(White) + props::Flowers(Rose).Up(0.2F), {1.05F, 0.62F, 3});
  script.julieDressingPresent6 = afterDressing;

  // The slow ending of a demo shows the two of them at the window with Kim's print, whatever step it stands at.
  auto& ending = scene.Single<QVEndOfDemoShot>();
  ending.hackObjectsShown.push_back(&done.At(kJulieNow));
  ending.hackObjectsShown.push_back(&afterDressing);
}

/// The slow ending shows Kim's family out on the roof with the kite, and so not at home.
void LendToTheEnding(Scene& scene, const StoryStage& kim, const std::vector<Renderer*>& onTheRoof) {
  auto& ending = scene.Single<QVEndOfDemoShot>();
  ending.hackObjectsShown.push_back(&kim.Step(KimStep::Roof).At(kRoofNow));
  ending.hackRenderersShown.insert(ending.hackRenderersShown.end(), onTheRoof.begin(), onTheRoof.end());
  ending.hackObjectsHidden.push_back(&kim.Step(QVEndOfDemoShot::kShownSteps.at(size_t(StoryId::Kim))).At(kKimNow));
}

/// The computers' own colliders, one for each step at which they can be opened.
void StageComputers(const StoryStage& julie, const StoryStage& kim) {
  const Bounds monitor{{-0.32F, 0, -0.16F}, {0.32F, 0.55F, -0.015F}};
  const auto around = [&monitor](Spot spot) {
    return Bounds{monitor.min + spot.position, monitor.max + spot.position};
  };
  for (int step = KimStep::Fight; step <= KimStep::Done; ++step)
    kim.Step(step).Tap("Collider - 4 - Kim PC - {}", kKimNow, around(kKimsMonitor));
  for (int step = JulieStep::Computer; step <= JulieStep::Done; ++step) {
    Tappable pc = julie.Step(step).Tap("Collider - 3 - Julie PC - {}", kJulieNow, around(kJuliesMonitor));
    if (step == JulieStep::Computer) pc.Hint();
  }
}

/// Outside, in the present: Kim waits, Julie brings her mother down, and Kim walks to the girl she left.
void StageReunion(const StoryStage& julie, const StoryStage& kim) {
  const StepStage waits = kim.Step(KimStep::Outside);
  Actor her = waits.Person(Who::Kim, kCornerNow, kKimWaits, motion::HandsBehindBack().Looking(0, 8));
  her.figure.While("Walking", her.figure.Walking(0.6F));
  her.Tap("Collider - 4 - Kim Outside Present - {}")
      .Hint()
      .LeadsTo({"Path Arrow - 4 - Kim Outside Present - 4",
                &waits.At(kCornerNow),
                kKimMeetsJulie,
                {},
                "kim outside present 4"});
  auto& reunion = kim.Need<QVKimOutsidePresentTapped>();
  reunion.idleAnimator4 = her.figure.animator;
  reunion.reuniteKimPresentObject = her.figure.GetObject();
  reunion.reuniteKimPresentHome = kKimWaits.position;
  reunion.reuniteKimPresentTarget = kKimMeetsJulie;
  reunion.reuniteWalkDuration = glm::distance(kKimWaits.position, kKimMeetsJulie) / 0.6F;

  const StepStage outside = julie.Step(JulieStep::Outside);
  Actor julieNow = outside.Person(Who::Julie, kCornerNow, kJulieWaits, motion::ArmsFolded().Looking(-15, 5));
  julieNow.Tap("Collider - 3 - Julie Outside Present - {}");
  Actor moved = outside.Person(Who::Julie, kCornerNow, kJulieWaits, motion::Clap().Looking(-20, 5));
  Actor mum = MumInChair(outside, kCornerNow, kMumWaits);
  mum.Tap("Collider - 3 - Julie Mom Outside Present - {}");
  for (auto [handler, actor] :
       {std::pair<JulieOutsideHandler*, Actor*>{&julie.Need<QVJulieOutsidePresentTapped>(), &julieNow},
        {&julie.Need<QVJulieMomOutsidePresentTapped>(), &mum}}) {
    auto& point = actor->figure.GetObject().Need<QVPointHandAndArm>();
    point.upperArmGameObject = actor->figure.UpperArm();
    point.lowerArmGameObject = actor->figure.LowerArm();
    const Pose pointing = motion::Point(-30, 10).At(0);
    point.upperArmTargetRotation = actor->figure.AnglesIn(pointing, kRightUpperArm);
    point.lowerArmTargetRotation = actor->figure.AnglesIn(pointing, kRightLowerArm);
    handler->pointArmAnimation5 = point;
  }
  reunion.juliePresentObject = julieNow.figure.GetObject();
  reunion.juliePresentSneakyObject = moved.figure.GetObject();

  Actor girl = YoungJulieLeft(outside);
  girl.Tap("Collider - 3 - Julie Past - {}");
  reunion.idleAnimator5PastJulie = girl.figure.animator;
  reunion.julieNeckObject = girl.figure.Neck();
  reunion.julieNeckTarget = Figure::kNeckAtRest + Vec3(-55, 0, 0);

  const StepStage together = kim.Step(KimStep::Done);
  together.Person(Who::Kim, kCornerNow, Spot{kKimMeetsJulie, 180}, motion::ReachOut())
      .Nods()
      .Tap("Collider - 4 - Kim Outside Present - {}");
  const StepStage end = julie.Step(JulieStep::Done);
  end.Person(Who::Julie, kBarThen, Spot{kJulieLeft.position, 300}, motion::Stand().Looking(-10, 0))
      .Nods()
      .Tap("Collider - 3 - Julie Past - {}");
}

void FramePhotos(Scene& scene, QVKimOutsidePresentTapped& reunion) {
  auto& building = scene.Single<Building>();
  // A little from Kim's side, so that nobody at the bar behind stands in her outline.
  FramePhoto(scene, "3-0-0", building.FrameOf(Quarter::Bar), {{2.35F, 1.05F, 9.6F}, {1.65F, 0.75F, 5.2F}, 22});
  // From the back of the room: the two at the window, and the street beyond it.
  FramePhoto(scene, "3-0-1", building.FrameOf(Quarter::Julie), {{0.55F, 1.55F, 0.7F}, {2.6F, 1.1F, 3.0F}, 48});
  // The two halves of the seam, both in the bar's frame: Julie alone, and Kim come to her from the other side.
  // From the bar's side, so that the lamp on the seam stands out of the picture.
  const Framing seam{{2.3F, 1.1F, 9.1F}, {-0.15F, 0.85F, 5.1F}, 26};
  FramePhoto(scene, "3-1-0", building.FrameOf(Quarter::Bar), seam);
  Object& glide = FramePhoto(scene, "3-1-1", building.FrameOf(Quarter::Bar), seam);
  reunion.photoCamera = glide;
  reunion.photoCameraTarget = glide.LocalPosition();
  reunion.photoCameraTargetRotation = glide.LocalEuler();
  // The glide comes in along the picture's own line, from further back on the bar's side, so that the lamp on the
  // seam never crosses the two.
  reunion.photoCameraStart = glide.LocalPosition() + Vec3(0.8F, 0.35F, 1.3F);
  reunion.photoCameraStartRotation = glide.LocalEuler();
  reunion.SetUp();

  // Julie's flat: the girls at the doll's house then, and the room that she has just left now.
  const Framing flat{{0.7F, 1.6F, 3.7F}, {2.9F, 0.8F, 1.5F}, 52};
  FramePair(scene, "4-0", Quarter::Julie, flat);
  Object& girls = kJulieThen.Root().AddChild("Photograph 4-0-0");
  AddFigure(girls, Past(Who::Julie), {3.1F, 0, 2.0F}, 60).Idle(motion::Kneel().Looking(10, 20));
  AddFigure(girls, Past(Who::Kim), {3.15F, 0, 2.75F}, 110).Idle(motion::Kneel().With([](Pose& pose) {
    pose.Right(InRoom(0.1F, 0.5F, 0.35F));
  }));
  AddFigure(girls, Past(Who::JuliesMother), spots::julie::kDeskChair.position, spots::julie::kDeskChair.yaw)
      .Idle(motion::Type().Sitting().Looking(60, 0));
  StageCachedPhoto(scene, "4-0-0", building.FrameOf(Quarter::Julie), flat,
                   {.sceneHolder = &girls, .floors = {0, 0, 0, 2, 0, 0}});

  // The roof: the child Kim with her kite then, and her own family under one now.
  const Framing roof{{5.9F, 2.1F, 6.6F}, {2.4F, 0.95F, 2.6F}, 32};
  FramePair(scene, "4-1", Quarter::RoofAccess, roof);
  Object& kite = kRoofThen.Root().AddChild("Photograph 4-1-0");
  Figure& child =
      AddFigure(kite, Past(Who::Kim), kKidOnRoof.position, kKidOnRoof.yaw).Idle(motion::LookUp().With([](Pose& pose) {
        pose.Right(InRoom(0.15F, 1.0F, 0.25F));
      }));
  static_cast<void>(child);
  FlyKite(kite, 1.0F);
  StageCachedPhoto(scene, "4-1-0", building.FrameOf(Quarter::RoofAccess), roof,
                   {.sceneHolder = &kite, .floors = {2, 2, 0, 0, 0, 0}});
}

}  // namespace

void StageJulieAndKim(Scene& scene) {
  const StoryStage julie(scene, StoryId::Julie);
  const StoryStage kim(scene, StoryId::Kim);
  julie.Add<QVStory3OnStart, QVStory3OnEnd, QVStory3Depends, QVJulieYoungTapped, QVJulieWindowPresentTapped,
            QVJulieMomInsidePastTapped, QVJulieMomInsidePresentTapped, QVJulieOutsidePresentTapped,
            QVJulieMomOutsidePresentTapped, QVJuliePresentDoneTapped, QVJulieMomPresentDoneTapped>();
  julie.Finish<QVJulieKimStoryFinished>();
  kim.Add<QVStory4OnStart, QVStory4OnEnd, QVStory4Depends, QVKimYoungTapped, QVKimInsidePresentTapped,
          QVKimHusbandInsidePresentTapped, QVKimKidInsidePresentTapped, QVKimKidInsidePastTapped,
          QVKimRoofPresentTapped, QVKimKidRoofPresentTapped, QVKimHusbandRoofPresentTapped, QVKimOutsidePresentTapped,
          QVKimPresentDoneTapped>();
  auto& window = kim.Need<QVStory4OnStart>();
  window.kimPresentWindowFrame = *scene.Single<Building>().CellOf(Quarter::Kim, Era::Present).sash;
  window.kimPresentWindowFrameOpen = kSashRaised;

  QVKimsPCController& kims = BuildKimsComputer(scene);
  QVJuliesPCController& julies = BuildJuliesComputer(scene, kims);
  StagePlay(julie, kim);
  StageHomesThen(julie, kim);
  const std::vector<Renderer*> onTheRoof = StageKimsFlat(kim);
  StageJuliesFlat(scene, julie, julies);
  StageComputers(julie, kim);
  StageReunion(julie, kim);
  FramePhotos(scene, kim.Need<QVKimOutsidePresentTapped>());
  LendToTheEnding(scene, kim, onTheRoof);
}

}  // namespace ondrevo
