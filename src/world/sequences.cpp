#include "world/sequences.h"

#include "controls/floor_cell_control.h"
#include "core/game.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "photos/photo_finish_animation.h"
#include "scenery/dissolve.h"
#include "scenery/traffic.h"
#include "screens/main_menu_controller.h"
#include "screens/messaging_manager.h"
#include "sequences/end_of_demo_shot.h"
#include "sequences/sequence_starter.h"
#include "sequences/trailer_shot_10.h"
#include "sequences/trailer_shots.h"
#include "stories/morning/leroy_dennis_story.h"
#include "world/building/building.h"
#include "world/building/roof.h"
#include "world/camera_rig.h"
#include "world/kit/palette.h"
#include "world/kit/shapes.h"
#include "world/people/motions.h"
#include "world/stories/site.h"
#include "world/stories/stage.h"

namespace ondrevo {
namespace {

constexpr Spot kHisRoofSeat = OnFloor(kRoofEdgeSeat.x - 0.1F, kRoofEdgeSeat.z, 90);
constexpr Spot kHerRoofSeat = OnFloor(kRoofEdgeSeat.x - 0.1F, kRoofEdgeSeat.z + 0.55F, 90);

/// Far enough before the camera to cover the whole picture, behind the photographs that fly to it.
constexpr float kBackdropDistance = 6;
constexpr Color kKeyingGreen = Rgb(0x00b140);

/// Photographs that come with pictures of their own.
const std::vector<std::string> kFlurryPhotos{"0-3-0", "1-0-1", "2-0-1", "4-0-0",  "5-0-1",
                                             "7-0-1", "8-0-0", "9-0-1", "10-0-0", "1-1-1"};

void SetShared(QVShot& shot, Scene& scene) {
  auto& rig = scene.Single<CameraRig>();
  shot.mainCameraObject = *rig.rig;
  shot.postProcessVolume = rig.volume;
  shot.waterColorPaintingImageEffect = *scene.Single<QVGameManager>().waterColorPaintingImageEffect;
  shot.messagingObject = *scene.Single<QVMessagingManager>().textLabel;
}

/// Each is the scene's one of its kind, so that a story staged before or after this can set what it brings.
template <class Shot>
Shot& AddShot(Scene& scene) {
  auto& shot = scene.Single<Shot>();
  SetShared(shot, scene);
  return shot;
}

/// Each story at its end, where the story has staged one, and the morning's first steps where it has not.
std::vector<QVTrailerShot10::Dressing> FinalDressing() {
  using enum StoryId::Value;
  return {
      {Jim, {15, kJimDoneStep}},
      {Jim, {0}, true, false},
      // At the end of his own puzzle, where his music rises, rather than at Vera's table.
      {Leroy, {LeroyStep::Done}},
      {Dennis, {0}},
      {Julie, {4, 1, 0}},
      {Kim, {2, 1, 0}},
      {JohnsFather, {11, 3}, true, false},
      {JohnsFather, {3}, false, true},
      {John, {12, 6}},
      {Carrie, {11}, false, true},
      {Carrie, {1}, true, false},
      {Jack, {6, 2}},
      {May, {13, 2, 0}},
      {TomJess, {17, 4, 1}},
      {Vera, {2}},
  };
}

void StageFlythrough(Scene& scene) {
  auto& shot = AddShot<QVTrailerShot10>(scene);
  shot.mainCameraHolder = *scene.Single<CameraRig>().cameraObject;
  shot.npcsObject = scene.Find("Walkers");
  shot.dressings = FinalDressing();
  shot.openWindowsOf = {StoryId::John, StoryId::Dennis, StoryId::TomJess, StoryId::Leroy,
                        StoryId::Jim,  StoryId::May,    StoryId::Jack};
  for (const Era era : kEras) {
    const auto& panes = scene.Single<Building>().CellOf(Quarter::JimWorkshop, era).panes;
    shot.jimWorkshopWindows.insert(shot.jimWorkshopWindows.end(), panes.begin(), panes.end());
  }
  Object& snow = shot.GetObject().AddChild("Snowfall");
  snow.Add<QVSnowfall>();
  snow.SetActive(false);
  shot.snowSFX = snow;
  StoryStage(scene, StoryId::Jim).Need<QVJimStoryFinished>().endOfDemoShot = shot;
}

void StageSlowEnding(Scene& scene) {
  auto& shot = AddShot<QVEndOfDemoShot>(scene);
  auto& bus = scene.Single<QVBusManager>();
  shot.busObject = *bus.busObject;
  shot.busSteamObject1 = *bus.busSmoke1;
  shot.busSteamObject2 = *bus.busSmoke2;
  shot.busStartPosition = bus.busStartPoint;
  shot.busStopPosition = bus.busStopPoint;
}

Renderer& SeatedOnRoof(Object& parent, Character who, const Spot& spot, const Motion& idle) {
  return AddFigure(parent, who, spot.position, spot.yaw).Idle(idle).renderer;
}

/// Jim and his wife, young, where they used to sit on the roof; unseen until the shot brings them in.
void StageRoofCouple(QVTrailerShot1& shot) {
  Object& couple = InPast(Quarter::RoofAccess).Root().AddChild("Trailer Couple");
  const Motion onEdge = motion::SitOnEdge(kParapetHeight);
  Renderer& jim = SeatedOnRoof(couple, Past(Who::Jim), kHisRoofSeat, onEdge.Looking(10, 30));
  Renderer& wife = SeatedOnRoof(couple, Past(Who::JimsWife), kHerRoofSeat,
                                onEdge.Looking(15, -20).With([](Pose& pose) { pose.Spine(0, 0, -12); }));
  shot.jimRenderer = jim;
  shot.jimWifeRenderer = wife;
  shot.showJimWithEffect = ShowEffectOf(jim);
  shot.showJimWifeWithEffect = ShowEffectOf(wife);
  shot.jimWifeParentObject = couple;
  couple.SetActive(false);
}

/// A few pigeons along the parapets of the roof. They turn with it, and are the same birds in both times.
Object& StageBirds() {
  const MeshRef pigeon = CachedMesh("pigeon", [] {
    const Model body = Ellipsoid({0.07F, 0.07F, 0.13F}, palette::Slate, 6).Up(0.09F);
    const Model head = Sphere(0.045F, palette::Grey, 6).At(0, 0.18F, 0.1F);
    const Model beak = Cone(0.012F, 0, 0.04F, palette::Ochre, 4).Pitched(90).At(0, 0.18F, 0.15F);
    const Model tail = BevelBox({0.08F, 0.015F, 0.1F}, palette::Charcoal, 0.005F).Pitched(-20).At(0, 0.08F, -0.14F);
    const Model wing = Ellipsoid({0.02F, 0.05F, 0.1F}, palette::Grey, 5).At(0.065F, 0.1F, -0.01F);
    return body + head + beak + tail + wing + wing.MirroredX();
  });
  struct Perch {
    Quarter quarter;
    float along;
    float yaw;
  };
  Object& roof = InPresent(Quarter::RoofGarden).Root().GetAbove<QVFloorCellControl>()->GetObject();
  Object& birds = roof.AddChild("Birds");
  for (const Perch perch : {Perch{Quarter::RoofGarden, 1.2F, 70}, Perch{Quarter::RoofGarden, 1.55F, 100},
                            Perch{Quarter::RoofPallets, 3.1F, -60}, Perch{Quarter::RoofWaterTower, 0.9F, 20}}) {
    // Placed in the quarter's frame, then kept where they stand.
    Place(InPresent(perch.quarter).Root(), "Pigeon", pigeon, OnFace(Face::Right, perch.along, kParapetHeight, -0.1F),
          perch.yaw)
        .GetObject()
        .SetParent(&birds);
  }
  return birds;
}

void StageRecordings(Scene& scene) {
  auto& shot1 = AddShot<QVTrailerShot1>(scene);
  shot1.birdsObject = StageBirds();
  StageRoofCouple(shot1);

  auto& rig = scene.Single<CameraRig>();
  // Both look into Jim's flat from close by: it stands some 30 degrees to the side of the rig's yaw.
  auto& shot2 = AddShot<QVTrailerShot2>(scene);
  shot2.zoomCameraObject = *rig.cameraObject;
  shot2.zoomPose = {{0, 1.5F, -10}, {3, 19, 0}};
  AddShot<QVTrailerShot3>(scene);
  auto& shot4 = AddShot<QVTrailerShot4>(scene);
  shot4.zoomCameraObject = *rig.cameraObject;
  shot4.zoomPose = {{0, 1.5F, -10}, {3, 18, 0}};

  auto& shot5 = AddShot<QVTrailerShot5>(scene);
  Object& alone = InPresent(Quarter::RoofAccess).Root().AddChild("Trailer Jim On The Roof");
  Renderer& jim =
      SeatedOnRoof(alone, Present(Who::Jim), kHisRoofSeat, motion::SitOnEdge(kParapetHeight).Looking(-25, -15));
  jim.enabled = false;
  shot5.jimRoofParentObject = alone;
  shot5.jimRoofRenderer = jim;
  shot5.hideObjectWithEffect = HideEffectOf(jim);
  alone.SetActive(false);

  auto& shot6 = AddShot<QVTrailerShot6>(scene);
  Object& backdrop = rig.cameraObject->AddChild("Green Screen", {0, 0, kBackdropDistance});
  Material green = UnlitMaterial();
  green.SetColor("_Color", kKeyingGreen);
  // It hangs across the seam between the times, and must not turn grey in the past.
  green.SetKeyword("_KEEPS_COLOR", true);
  backdrop.Add<Renderer>(QuadMesh({12, 6}), green);
  backdrop.SetActive(false);
  shot6.greenScreenGameObject = backdrop;
  shot6.photoNames = kFlurryPhotos;
  shot6.photoFinishAnimation = StoryStage(scene, StoryId::Jim).Need<QVPhotoFinishAnimation>();

  auto& shot7 = AddShot<QVTrailerShot7>(scene);
  auto& menu = scene.Single<QVMainMenuController>();
  shot7.jimBench = *menu.menuJimObject;
  shot7.jimWifeBench = *menu.menuJimWifeObject;

  AddShot<QVTrailerShot8>(scene);
}

QVShot* Named(Scene& scene, const std::string& sequence) {
  if (sequence == "end-of-demo") return &scene.Single<QVEndOfDemoShot>();
  const std::array<QVShot*, 8> trailer{&scene.Single<QVTrailerShot1>(), &scene.Single<QVTrailerShot2>(),
                                       &scene.Single<QVTrailerShot3>(), &scene.Single<QVTrailerShot4>(),
                                       &scene.Single<QVTrailerShot5>(), &scene.Single<QVTrailerShot6>(),
                                       &scene.Single<QVTrailerShot7>(), &scene.Single<QVTrailerShot8>()};
  if (sequence.size() != 1 || sequence[0] < '1' || sequence[0] > '8') return nullptr;
  return trailer.at(size_t(sequence[0] - '1'));
}

}  // namespace

void StageSequences(Scene& scene, const GameFlavour& flavour) {
  StageFlythrough(scene);
  StageSlowEnding(scene);
  StageRecordings(scene);
  if (!flavour.developer) return;
  if (QVShot* shot = Named(scene, flavour.sequence)) scene.Single<QVSequenceStarter>().shot = shot;
}

}  // namespace ondrevo
