#include "world/rooms/vera.h"
#include "engine/scene/scene.h"
#include "screens/game_finished.h"
#include "stories/dinner/guest_handlers.h"
#include "stories/dinner/invitations.h"
#include "world/building/building.h"
#include "world/camera_rig.h"
#include "world/people/company.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"

/// Vera keeps the table: she lays it long ago for the whole house, and today sits at it alone at her one laid place,
/// among her moving boxes, until the house comes back to it.
namespace ondrevo {
namespace {

using spots::vera::kDiningTable;
using spots::vera::Seat;

constexpr Site kTableThen = InPast(Quarter::VeraDiningRoom);
constexpr Site kTableNow = InPresent(Quarter::VeraDiningRoom);
constexpr int kHostsSeat = 6;
constexpr int kLoneChair = 7;

/// The table laid again, with a chair at every place but the one that stayed.
Object& LayTheTable(Object& room) {
  Object& laid = room.AddChild("Dining Table Laid");
  Place(laid, "Feast", CachedMesh("Vera's feast", [] { return VerasFeast(); }), kDiningTable.position,
        kDiningTable.yaw);
  const MeshRef chair = CachedMesh("Vera's chair", [] { return props::Chair(palette::Mahogany, palette::Wine); });
  for (int seat = 0; seat < spots::vera::kSeatCount; ++seat) {
    const Spot place = spots::vera::SeatToday(seat);
    if (seat != kLoneChair) Place(laid, "Chair", chair, place.position, place.yaw);
  }
  return laid;
}

void StageVerasSteps(Scene& scene, const StoryStage& story, QVStory11OnStart& script) {
  for (const StepStage& step : story.Steps(VeraStep::Waiting, VeraStep::Laid)) {
    step.LookIn({Era::Past, Era::Present}, 0).LookIn({Era::Past, Era::Present}, 1);
    const int index = step.Index();
    Actor then = index == VeraStep::Waiting
                     ? step.Person(Who::Vera, kTableThen, Seat(kHostsSeat).Beside(-0.5F, 0.3F, -30), motion::Work())
                     : step.Person(Who::Vera, kTableThen, Seat(kHostsSeat));
    if (index != VeraStep::Waiting) AnimateAsDinnerGuest(then.figure);
    if (index == VeraStep::Seated) script.veraPastShow = then.Show();
    if (index == VeraStep::Laid) then.Nods();
    then.Tap("Collider - 11 - Vera Past - {}");

    Actor now = index == VeraStep::Laid ? step.Person(Who::Vera, kTableNow, Seat(kHostsSeat))
                                        : step.Person(Who::Vera, kTableNow, Seat(kLoneChair), motion::Slump());
    if (index == VeraStep::Laid) AnimateAsDinnerGuest(now.figure).GetObject();
    if (index == VeraStep::Laid) now.Nods();
    now.Tap("Collider - 11 - Vera Present - {}");
  }
  Object& room = kTableNow.Root();
  script.veraTableEmptyPresent = *room.Find("Dining Table");
  script.veraTableFullPresent = LayTheTable(room);
  script.veraTableFullPresent->SetActive(false);
  (void)scene;
}

/// A card that hangs before the camera, with a letter that slides into it and the seals of the four households.
void BuildInviteCard(Scene& scene) {
  constexpr Vec3 kCardSize{0.46F, 0.3F, 0.012F};
  constexpr float kDistance = 1.6F;
  auto& card = scene.Single<QVVeraInviteController>();
  Object& camera = *scene.Single<CameraRig>().cameraObject;
  Object& invite = camera.AddChild("Invite Card");
  invite.SetLocalPosition({0, -0.05F, kDistance});
  // Warm paper with a wine border, lit from within so that the night air does not turn it grey: an invitation.
  Model face = BevelBox(kCardSize, Mix(palette::Cream, palette::Butter, 0.7F), 0.004F).Up(-kCardSize.y / 2);
  const float inset = 0.02F;
  for (const float side : {-1.0F, 1.0F}) {
    face += Box({kCardSize.x - 2 * inset, 0.008F, 0.002F}, palette::Wine)
                .At(0, side * (kCardSize.y / 2 - inset), -kCardSize.z / 2 - 0.001F);
    face += Box({0.008F, kCardSize.y - 2 * inset, 0.002F}, palette::Wine)
                .At(side * (kCardSize.x / 2 - inset), 0, -kCardSize.z / 2 - 0.001F);
  }
  Place(invite, "Card", face.Vivid().Glowing(0.85F)).material.SetKeyword("_EMISSION", true);
  Object& paper = invite.AddChild("Letter");
  // A heading and a few lines of ink, the last one short like a signature.
  Model letter = BevelBox({0.4F, 0.26F, 0.004F}, Mix(palette::Paper, palette::Butter, 0.4F), 0.002F).Up(-0.13F);
  Model ink = Box({0.2F, 0.022F, 0.002F}, palette::Wine).At(0, 0.095F, -0.004F);
  for (int line = 0; line < 3; ++line) {
    ink += Box({0.3F, 0.014F, 0.002F}, palette::Ink).At(0, 0.055F - 0.032F * float(line), -0.004F);
  }
  ink += Box({0.12F, 0.014F, 0.002F}, palette::Ink).At(0.09F, -0.045F, -0.004F);
  // The ink keeps no glow of its own, so that its lines stay dark and sharp on the lit paper.
  letter = letter.Vivid().Glowing(0.85F) + ink.Vivid();
  Place(paper, "Letter", letter).material.SetKeyword("_EMISSION", true);
  for (size_t i = 0; i < kHouseholds.size(); ++i) {
    const Color mark = MarkColorOf(std::array{Who::Jim, Who::Leroy, Who::John, Who::May}[i]);
    Object& seal = invite.AddChild("Seal");
    // A wax seal with a pressed ring, in the colour of the household's mark.
    const Model wax = Cylinder(0.055F, 0.01F, mark, 16).Pitched(90) +
                      Cylinder(0.036F, 0.004F, Darker(mark), 16).Pitched(90).At(0, 0, -0.006F) +
                      Cylinder(0.026F, 0.005F, mark, 16).Pitched(90).At(0, 0, -0.008F);
    Place(seal, "Seal", wax.Vivid().Glowing(0.25F), {0, -0.07F, -0.012F}).material.SetKeyword("_EMISSION", true);
    card.seals[i] = seal;
  }
  card.inviteObject = invite;
  card.paperObject = paper;
  card.paperObjectOpen = {0, 0.13F, 0.004F};
  card.paperObjectClose = {0, 0, 0.004F};
  card.showYPostion = -0.05F;
  card.hideYPostion = -0.9F;
  card.sentYPostion = 1.1F;
}

/// The ending looks down the length of the laid table in the present, and comes to rest on the whole party.
void StageEnding(Scene& scene) {
  auto& ending = scene.Single<QVGameFinished>();
  Object& room = kTableNow.Root();
  ending.newMainCameraHolder = room.AddChild("Ending Camera Holder");
  ending.mainCameraMoveDuration = 9;
  ending.cameraStartPosition = {3.55F, 2.5F, 3.55F};
  ending.cameraStartRotation = {36, 225, 0};
  ending.cameraEndPosition = {3.4F, 1.6F, 2};
  ending.cameraEndRotation = {14, 248, 0};
  // Back out into the room's open corner, well inside its walls, to hold on the whole table with everyone at it.
  ending.cameraFinalPosition = {3.25F, 2.15F, 3.25F};
  ending.cameraFinalRotation = {30, 225, 0};

  const auto doneGroup = [&](int story, int step) -> Object* {
    return &StoryStage(scene, story).Step(step).At(kTableNow);
  };
  ending.jimObject = *doneGroup(StoryId::Jim, kJimsHousehold.firstStep + DinnerRole::Done);
  ending.leroyObject = *doneGroup(StoryId::Leroy, kLeroysHousehold.firstStep + DinnerRole::Done);
  ending.dennisObject = *doneGroup(StoryId::Dennis, kLeroysHousehold.firstStep + DinnerRole::Done);
  ending.johnObject = *doneGroup(StoryId::John, kJohnsHousehold.firstStep + DinnerRole::Done);
  ending.carrieObject = *doneGroup(StoryId::Carrie, kJohnsHousehold.firstStep + DinnerRole::Done - 1);
  ending.mayObject = *doneGroup(StoryId::May, kMaysHousehold.firstStep + DinnerRole::Done);
  ending.tomJessObject = *doneGroup(StoryId::TomJess, kMaysHousehold.firstStep + DinnerRole::Done + 3);
  ending.veraObject = *doneGroup(StoryId::Vera, VeraStep::Laid);

  const auto& script = *StoryStage(scene, StoryId::Vera).Head().Get<QVStory11OnStart>();
  ending.tableDressingFull = script.veraTableFullPresent;
  ending.tableDressingEmpty = script.veraTableEmptyPresent;
  // Everybody's photographs, open on the table before the hostess.
  const Model opened = Slab({0.44F, 0.03F, 0.3F}, palette::Wine, 0.01F) +
                       Slab({0.2F, 0.012F, 0.27F}, palette::Cream, 0.004F).At(-0.105F, 0.02F, 0) +
                       Slab({0.2F, 0.012F, 0.27F}, palette::Cream, 0.004F).At(0.105F, 0.02F, 0);
  Renderer& album = Place(room, "Photo Album", opened, Seat(kHostsSeat).Beside(0.45F, 0).position + kUp * kTableHeight,
                          kDiningTable.yaw);
  ending.photoAlbumObject = album.GetObject();
  album.GetObject().SetActive(false);
}

/// A point by the table: `along` towards the hostess's end, `out` towards the room's open corner, `height` above the
/// floor.
Vec3 ByTheTable(float along, float out, float height) {
  constexpr float kDiagonal = 0.70711F;
  const Vec3 middle = kDiningTable.position;
  return {middle.x + (out + along) * kDiagonal, height, middle.z + (out - along) * kDiagonal};
}

void FramePhotos(Scene& scene) {
  // Each household at the table long ago, on its own. The lens stands high under the ceiling behind the near side
  // and is centred on the household's heads, its view lifted over the heads of the guests in front, so that those stay
  // low in the picture and the household's faces and marks are seen, with the hostess or the table to tell where they
  // sit.
  struct Places {
    DinnerHousehold household;
    Framing framing;
  };
  constexpr float kHigh = 2.55F;
  constexpr float kBehindTheNearSide = 1.4F;
  constexpr float kFarSide = -0.45F;
  constexpr float kHeads = 1.35F;
  const Places places[] = {
      // Jim and his wife, on the far side beside the hostess at her end.
      {kJimsHousehold, {ByTheTable(1, kBehindTheNearSide, kHigh), ByTheTable(1.45F, kFarSide, kHeads), 44}},
      // Leroy and Dennis on the far side; their mothers, across from them, show only as the backs below.
      {kLeroysHousehold, {ByTheTable(-0.1F, kBehindTheNearSide, kHigh), ByTheTable(0.15F, kFarSide, kHeads), 44}},
      // Carrie and John on the far side towards the other end, his father's hat before them.
      {kJohnsHousehold, {ByTheTable(-0.7F, kBehindTheNearSide, kHigh), ByTheTable(-0.85F, kFarSide, kHeads), 46}},
      // May at the table's other end, Tom and Jess on the near side beside her, seen from behind the far side.
      {kMaysHousehold, {ByTheTable(-0.9F, -1, 2.5F), ByTheTable(-1.4F, 0.3F, 0.95F), 44}},
  };
  Object& room = scene.Single<Building>().FrameOf(Quarter::VeraDiningRoom);
  for (const auto& [household, framing] : places) FramePhoto(scene, DinnerPhoto(household, 0), room, framing);
}

}  // namespace

void StageVera(Scene& scene) {
  const StoryStage story(scene, StoryId::Vera);
  story.Add<QVStory11OnEnd, QVStory11Depends, QVVeraPastTapped, QVVeraPresentTapped>();
  story.Finish<QVVeraStoryFinished>().gameFinished = scene.Single<QVGameFinished>();
  StageVerasSteps(scene, story, story.Need<QVStory11OnStart>());
  BuildInviteCard(scene);
  StageEnding(scene);
  FramePhotos(scene);
}

}  // namespace ondrevo
