#include "world/rooms/jim.h"

#include <cmath>

#include "core/stories_manager.h"
#include "engine/scene/scene.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "stories/dinner/dinner_steps.h"
#include "stories/morning/jim_handlers.h"
#include "stories/morning/jim_motions.h"
#include "stories/morning/jim_story.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/building/roof.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"

/// A couple watch the night from the roof, and dance in their flat. Years later he sits there alone with her urn, until
/// he carries it up the fire escape to their place on the roof.
namespace ondrevo {
namespace {

using namespace spots::jim;

constexpr Site kFlatThen = InPast(Quarter::Jim);
constexpr Site kFlatNow = InPresent(Quarter::Jim);
constexpr Site kRoofThen = InPast(Quarter::RoofAccess);
constexpr Site kRoofNow = InPresent(Quarter::RoofAccess);

constexpr Spot kHisRoofSeat = OnFloor(kRoofEdgeSeat.x - 0.1F, kRoofEdgeSeat.z, 90);
constexpr Spot kHerRoofSeat = OnFloor(kRoofEdgeSeat.x - 0.1F, kRoofEdgeSeat.z + 0.55F, 90);
constexpr Spot kHisBalconySpot = OnFloor(kBalconySpot.x, kBalconySpot.z, 70);
constexpr Spot kHerBalconySpot = OnFloor(kBalconySpot.x, kBalconySpot.z - 0.6F, 70);

/// Dark bronze, with a ribbon in the colour of her mark tied about its neck.
MeshRef Urn() {
  return CachedMesh("her urn", [] {
    return props::Urn(Mix(palette::Brass, palette::Ebony, 0.62F), MarkColorOf(Who::JimsWife)).Scaled(1.2F);
  });
}

Actor JimWithUrn(const StepStage& step, const Site& site, const Spot& spot, const Motion& idle = motion::Hold()) {
  Actor jim = step.Person(Who::Jim, site, spot, idle);
  jim.figure.Hold(Hand::Both, CachedMesh("her urn, held", [] { return Model(*Urn()).Up(-0.14F); }));
  return jim;
}

std::pair<Actor, Actor> DancingCouple(const StepStage& step) {
  const Spot his = OnFloor(2.2F, 3, 270);
  const Motion dance = motion::DanceInPlace();
  return {step.Person(Who::Jim, kFlatThen, his, dance),
          step.Person(Who::JimsWife, kFlatThen, his.Beside(motion::kEmbraceDistance, 0, 180), dance)};
}

void StageMemories(const StoryStage& story) {
  const Motion onEdge = motion::SitOnEdge(kParapetHeight);
  const StepStage roof = story.Step(JimStep::RoofTogether).RevealsPhoto();
  roof.Person(Who::Jim, kRoofThen, kHisRoofSeat, motion::Point(20, 45).On(onEdge));
  roof.Person(Who::JimsWife, kRoofThen, kHerRoofSeat,
              onEdge.Looking(15, -20).With([](Pose& pose) { pose.Spine(0, 0, -12); }));

  const StepStage balcony = story.Step(JimStep::BalconyTogether).RevealsPhoto().LiftsCameraTo(3, 2);
  balcony.Person(Who::Jim, kFlatThen, kHisBalconySpot, motion::Lean(kRailingHeight).Looking(35));
  balcony.Person(Who::JimsWife, kFlatThen, kHerBalconySpot, motion::Wave());
}

void StageWindow(const StoryStage& story) {
  auto& window = story.Need<QVJimsWindowTapped>();
  window.cameraTarget = ViewOf(kFlatThen, Face::Right, 20);
  window.presentCameraTarget = ViewOf(kFlatNow, Face::Right, 20);
  const Opening& opening = OpeningsOf(Quarter::Jim).front();

  const StepStage past = story.Step(JimStep::WindowPast).OpenWindows({Era::Past});
  const auto [him, her] = DancingCouple(past);
  past.Tap("Collider - 0 - Jim - 2", kFlatThen, BoxOver(opening))
      .Outlines({&him.figure.renderer, &her.figure.renderer})
      .Hint(opening.Center(0.3F) + kUp * 0.7F);

  // The couple dance on in the past, and can be looked in on and tapped.
  const StepStage present = story.Step(JimStep::WindowPresent).OpenWindows().LookIn({Era::Past});
  Figure& alone =
      present.Person(Who::Jim, kFlatNow, OnFloor(2.55F, 3, 290), motion::Sad()).figure.State("Cry", motion::Cry());
  window.jimSadAnimation = alone.animator;
  present.Thing(kFlatNow, Urn(), kUrn);
  present.Tap("Collider - 0 - Jim - 3", kFlatNow, BoxOver(opening))
      .Outlines({&alone.renderer})
      .Hint(opening.Center(0.3F) + kUp * 0.7F);
}

/// The way from the balcony to the roof, in the frame of Jim's flat.
std::vector<Vec3> WayUp() {
  std::vector<Vec3> way{kBalconySpot};
  for (const Quarter flat : {Quarter::Jim, Quarter::Julie, Quarter::JohnBedroom, Quarter::Kim}) {
    const Vec3 rise = kUp * (BaseHeight(flat) - BaseHeight(Quarter::Jim));
    way.insert(way.end(), {FlightOf(flat).foot + rise, FlightOf(flat).head + rise});
  }
  way.push_back(kRoofEdgeSeat + kUp * (BaseHeight(kRoofFloor) - BaseHeight(Quarter::Jim)));
  return way;
}

void StageClimb(const StoryStage& story, QVStory0OnStart& script) {
  story.Need<QVJimSmallWindowTapped>().cameraTarget = ViewOf(kFlatNow);
  const StepStage inside = story.Step(JimStep::LookIn).OpenWindows().LookIn();
  JimWithUrn(inside, kFlatNow, OnFloor(2.4F, 2.9F, 40), motion::Hold().Looking(0, 25))
      .GoesOut()
      .TapWithoutGesture("Collider - 0 - Jim - 4")
      .Hint()
      .LeadsTo({"Path Arrow - 0 - Jim - 4", &inside.At(kFlatNow), kBalconySpot});

  const StepStage balcony = story.Step(JimStep::Balcony).OpenWindows().LookIn();
  Actor waiting = JimWithUrn(balcony, kFlatNow, kHisBalconySpot).ComesIn().GoesOut();
  waiting.TapWithoutGesture("Collider - 0 - Jim - 5")
      .Hint()
      .LeadsTo({"Path Arrow - 0 - Jim - 5", &balcony.At(kRoofNow), kRoofEdgeSeat, WayUp(), "jim balcony present"});
  story.Need<QVStory0Depends>().shakeHeadAnimation = story.Need<QVJimShakeHeadAnimation>();
  story.Need<QVJimShakeHeadAnimation>().neckObject = waiting.figure.Neck();
  script.jimSwayOnBalcony = story.Need<QVJimSwayOnBalcony>();
  script.jimSwayOnBalcony->spineObject = waiting.figure.Spine();

  const Motion onEdge = motion::SitOnEdge(kParapetHeight);
  const Spot besideHim = kHerRoofSeat.Beside(0.1F, 0).Up(kParapetHeight);
  const StepStage roof = story.Step(JimStep::RoofEdge).RevealsPhoto().OpenWindows().LiftsCameraTo(15, 1.5F);
  Actor seated = roof.Person(Who::Jim, kRoofNow, kHisRoofSeat, onEdge.Looking(-25, -15)).GoesOut();
  script.jimShowAfterDelay = seated.Show();
  script.urlShowAfterDelay = ShowEffectOf(roof.Thing(kRoofNow, Urn(), besideHim));
  script.jimSwayOnRoofEdge = story.Need<QVJimSwayOnRoofEdge>();
  script.jimSwayOnRoofEdge->spineObject = seated.figure.Spine();

  const StepStage after = story.Step(JimStep::BalconyAlone).RevealsPhoto().OpenWindows().LiftsCameraTo(3, 2);
  after.Person(Who::Jim, kFlatNow, kHisBalconySpot, motion::Lean(kRailingHeight).Looking(0, -30)).ComesIn();
  for (const StepStage& step : story.Steps(JimStep::BalconyAlone, JimStep::Done))
    step.Thing(kRoofNow, Urn(), besideHim);
}

/// The couple stay as they were, whatever happens in the present.
void StageBystanders(const StoryStage& story) {
  for (const StepStage& step : story.Steps(JimStep::WindowPresent, JimStep::BalconyAlone)) {
    auto [him, her] = DancingCouple(step);
    him.Tap("Collider - 0 - Jim Inside Past");
    her.Tap("Collider - 0 - Jim Wife Inside Past");
  }
  const StepStage done = story.Step(JimStep::Done).OpenWindows().LookIn().LookIn({Era::Past, Era::Present}, 1);
  done.Person(Who::Jim, kFlatThen, kArmchair, motion::ReadNewspaper().Sitting())
      .Tap("Collider - 0 - Jim Inside Past Done");
  done.Person(Who::JimsWife, kFlatThen, kWifesChair, motion::Drink(Prop::Mug).Sitting())
      .Tap("Collider - 0 - Jim Wife Inside Past Done");
  done.Person(Who::Jim, kFlatNow, kArmchair, motion::LookAtPhoto().Sitting()).Tap("Collider - 0 - Jim - 8");
  // The keys stay in the workshop for whoever has yet to open a power box, so its sides still open at the dinner.
  for (const StepStage& step : story.Steps(kJimsHousehold.firstStep, kJimsHousehold.firstStep + DinnerRole::Done))
    step.LookIn({Era::Past, Era::Present}, 1);
}

void ConnectFlat(Scene& scene, QVStory0OnStart& script) {
  auto& building = scene.Single<Building>();
  script.lookInIcon = building.CellOf(Quarter::Jim, Era::Present).lookInButton;
  for (const Era era : kEras) {
    const std::vector<Renderer*>& panes = building.CellOf(Quarter::JimWorkshop, era).panes;
    script.windowRenderers.insert(script.windowRenderers.end(), panes.begin(), panes.end());
    (era == Era::Past ? script.jimCellLightsPast : script.jimCellLightsPresent) = {
        scene.Single<Rooms>().Of(Quarter::Jim, era).lamp, scene.Single<Rooms>().Of(Quarter::JimWorkshop, era).lamp};
  }
  const MeshRef print = CachedMesh("small print", [] {
    return props::Poster(props::Motif::Newlyweds, {0.17F, 0.2F}).Turned(90);
  });
  for (size_t pair = 0; pair < script.smallPolaroid.size(); ++pair) {
    Object& pinned =
        Place(kFlatNow.Root(), "Small Print", print, {kRoomNear + 0.02F, 1.42F, 2.4F + 0.25F * float(pair)})
            .GetObject();
    pinned.SetActive(false);
    script.smallPolaroid[pair] = pinned;
  }
}

void FramePhotos(Scene& scene) {
  FramePair(scene, "0-0", Quarter::RoofAccess, {{8.2F, 1.3F, 5}, {3.8F, 0.9F, 2.8F}, 32});
  FramePair(scene, "0-1", Quarter::Jim, {{10.5F, 1.9F, 9.5F}, {3.9F, 1.2F, 3.4F}, 27});
  // Close on the room: the flower box below the sill, drained of its colour, would read as rubble.
  FramePair(scene, "0-2", Quarter::Jim, {{2.3F, 1.72F, 9.5F}, {2, 1.6F, 3}, 24});

  // The clue is the stair joined all the way up, framed as close as the whole of it allows, from his balcony at the
  // foot to the roof at the head.
  const Framing wholeStair{{17, 5, 8}, {4.5F, 6.5F, 2.2F}, 56};
  FramePair(scene, "0-3", Quarter::Jim, wholeStair);
  // The clue shows him on the joined stair, a flight up with her urn, turning to the next; the photograph that the
  // player takes finds him at its foot, on his balcony.
  Object& clue = kFlatNow.Root().AddChild("Photograph 0-3-0");
  const Flight nextFlight = FlightOf(Quarter::Julie);
  const float upTheStair = glm::degrees(std::atan2(0.F, nextFlight.head.z - nextFlight.foot.z));
  Figure& climbing = AddFigure(clue, Present(Who::Jim), FlightOf(Quarter::Jim).head, upTheStair);
  climbing.Idle(motion::Hold().Looking(0, 25));
  climbing.Hold(Hand::Both, CachedMesh("her urn, held", [] { return Model(*Urn()).Up(-0.14F); }));
  StageCachedPhoto(scene, "0-3-0", scene.Single<Building>().FrameOf(Quarter::Jim), wholeStair,
                   {.sceneHolder = &clue, .floors = {1, 1, 1, 1, 1, 1}, .isDayTime = false});
  // Both halves of this pair are the present: the stair is joined only in the present.
  scene.Single<QVPhotoWallManager>().Photo("0-3-0").photoIsPast = false;
}

}  // namespace

void StageJim(Scene& scene) {
  const StoryStage story(scene, StoryId::Jim);
  story.Add<QVStory0OnEnd, QVJimBalconyTapped, QVJimInsidePastTapped, QVJimWifeInsidePastTapped, QVJimDoneTapped,
            QVJimInsidePastDoneTapped, QVJimWifeInsidePastDoneTapped>();
  story.Finish<QVJimStoryFinished>();
  auto& script = story.Need<QVStory0OnStart>();
  ConnectFlat(scene, script);
  StageMemories(story);
  StageWindow(story);
  StageClimb(story, script);
  StageBystanders(story);
  FramePhotos(scene);
}

}  // namespace ondrevo
