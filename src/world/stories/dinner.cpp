#include <fmt/core.h>

#include "controls/collider_table.h"
#include "engine/scene/scene.h"
#include "screens/messaging_manager.h"
#include "stories/dinner/guest_handlers.h"
#include "stories/dinner/invitations.h"
#include "world/building/building.h"
#include "world/people/company.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/carrie.h"
#include "world/rooms/dennis.h"
#include "world/rooms/ground_floor.h"
#include "world/rooms/jim.h"
#include "world/rooms/john.h"
#include "world/rooms/leroy.h"
#include "world/rooms/may.h"
#include "world/rooms/tom_and_jess.h"
#include "world/rooms/vera.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"

/// Four households get ready at home one night long ago and sit down at Vera's table. Today each finds her invitation,
/// comes up to her bare dining room with it, and waits, until the table is laid for them all again.
namespace ondrevo {
namespace {

using spots::vera::Seat;

constexpr Site kTableThen = InPast(Quarter::VeraDiningRoom);
constexpr Site kTableNow = InPresent(Quarter::VeraDiningRoom);

/// A member of a household, and where they are at each of its dinner steps.
struct Member {
  Who who;
  /// Whose steps stage them, and how far those are from the head's.
  int story;
  int offset;
  /// As in their colliders' names, such as "Jim Wife".
  const char* label;
  Quarter home;
  Spot pastHome;
  Motion pastIdle;
  /// Their path arrow at the move step, if the household leaves by it.
  const char* arrow;
  int pastSeat;
  /// Without one they are not at the table today.
  std::optional<int> presentSeat;
  Spot presentHome;
  Motion presentIdle;
};

struct Household {
  DinnerHousehold steps;
  /// On its head, for the stories that its head's own script does not keep in step.
  std::vector<HouseholdDinnerSteps::Follower> followers;
  Who mark;
  /// Where the invitation lies on Vera's bare table, and where it lands in the household's flat: on the floor, or up on
  /// a piece of furniture.
  Spot onTable;
  Quarter flat;
  Spot inFlat;
  /// What the photograph of them at home today looks at.
  Vec3 atHome;
  std::vector<Member> members;
};

/// Her table is seen from its near side, so the far side and the ends hold the faces that the player looks for.
std::vector<Household> Households() {
  using namespace motion;
  const Motion waiting = Stand().Looking(20, -10);
  const Motion alone = Slump();
  return {
      {kJimsHousehold,
       {},
       Who::Jim,
       OnFloor(1.6F, 2.44F, 45).Up(kTableHeight),
       Quarter::Jim,
       OnFloor(3.45F, 1.3F, 20),
       {2.85F, 0.9F, 1.75F},
       {{Who::Jim, StoryId::Jim, 0, "Jim", Quarter::Jim, OnFloor(2.2F, 2.7F, 300), waiting,
         "Path Arrow - 0 - Jim Vera Present - 9", 0, 0, spots::jim::kArmchair, LookAtPhoto().Sitting()},
        {Who::JimsWife,
         StoryId::Jim,
         0,
         "Jim Wife",
         Quarter::Jim,
         OnFloor(1.7F, 3.15F, 300),
         Wave(),
         nullptr,
         1,
         std::nullopt,
         {},
         {}}}},
      {kLeroysHousehold,
       {{StoryId::Dennis, 0}},
       Who::Leroy,
       OnFloor(2.44F, 1.6F, 45).Up(kTableHeight),
       Quarter::Leroy,
       OnFloor(0.32F, 1.3F, 60),
       {0.6F, 0.9F, 2.55F},
       {{Who::Leroy, StoryId::Leroy, 0, "Leroy", Quarter::Leroy, spots::leroy::kDanceFloor, Dance(),
         "Path Arrow - 1 - Leroy Vera Present - 5", 2, 1, spots::leroy::kSofa, alone},
        {Who::LeroysMother,
         StoryId::Leroy,
         0,
         "Leroy Mom",
         Quarter::Leroy,
         spots::leroy::kAtCooker,
         Work(),
         nullptr,
         8,
         std::nullopt,
         {},
         {}},
        {Who::Dennis, StoryId::Dennis, 0, "Dennis", Quarter::Dennis, spots::dennis::kMiddle, Bored(), nullptr, 3, 2,
         spots::dennis::kArmchair, alone},
        {Who::DennisMother,
         StoryId::Dennis,
         0,
         "Dennis Mom",
         Quarter::Dennis,
         spots::dennis::kArmchair,
         Read().Sitting(),
         nullptr,
         9,
         std::nullopt,
         {},
         {}}}},
      {kJohnsHousehold,
       {},
       Who::John,
       OnFloor(1.35F, 2.69F, 45).Up(kTableHeight),
       Quarter::John,
       OnFloor(0.32F, 1.3F, 60),
       {1.1F, 0.85F, 1.9F},
       {{Who::JohnsMother, StoryId::John, 0, "John Mother", Quarter::John, spots::john::kMiddle, Talk(),
         "Path Arrow - 6 - John Mother Vera Present - 6", 11, 12, spots::john::kMothersChair, Sad().Sitting()},
        // The boy sits on the near side in front of his mother: behind the grown-ups there, he was hidden from every
        // place of the camera.
        {Who::John, StoryId::John, 0, "John", Quarter::John, spots::john::kJohnsChair, Read().Sitting(), nullptr, 10, 3,
         spots::john::kSofa, alone},
        {Who::JohnsFather, StoryId::JohnsFather, -1, "John Father", Quarter::Bar, spots::ground_floor::kBarStools[1],
         Drink().Sitting(), "Path Arrow - 5 - John Father Vera Present - 5", 5, 7, spots::ground_floor::kBarStools[1],
         Drink().Sitting()},
        {Who::Carrie, StoryId::Carrie, -1, "Carrie", Quarter::Carrie, spots::carrie::kAtEasel, Paint(), nullptr, 4, 4,
         spots::carrie::kCouch, alone}}},
      {kMaysHousehold,
       {{StoryId::TomJess, 3}},
       Who::May,
       OnFloor(2.69F, 1.35F, 45).Up(kTableHeight),
       Quarter::May,
       OnFloor(1.35F, 3.55F, 90),
       {1.15F, 0.9F, 3},
       {{Who::May, StoryId::May, 0, "May", Quarter::May, spots::may::kByWindow, LookOut(),
         "Path Arrow - 9 - May Vera Present - 8", 7, 5, spots::may::kTeaChair, alone},
        {Who::Jess, StoryId::TomJess, 3, "Jess", Quarter::TomJessLivingRoom,
         spots::tom_and_jess::kMiddle.Beside(0, 0, 90), HoldHands(), "Path Arrow - 10 - Jess Vera Present - 11", 12, 13,
         spots::tom_and_jess::kSofa, alone},
        {Who::Tom,
         StoryId::TomJess,
         3,
         "Tom",
         Quarter::TomJessLivingRoom,
         spots::tom_and_jess::kMiddle.Beside(0, 0, 90).Beside(0, 0.65F),
         HoldHands().Mirrored(),
         nullptr,
         13,
         std::nullopt,
         {},
         {}}}},
  };
}

/// A cream envelope edged and sealed in the colour of the household's mark, large enough to be told apart on a floor
/// seen from outside the building.
MeshRef Invitation(Who mark) {
  return CachedMesh("invitation " + NameOf(mark), [mark] {
    constexpr Vec2 kSize{0.3F, 0.2F};
    constexpr float kEdge = 0.014F;
    const Color color = MarkColorOf(mark);
    Model envelope = Slab({kSize.x, 0.012F, kSize.y}, palette::Cream, 0.004F);
    for (const float side : {-1.0F, 1.0F}) {
      envelope += Box({kSize.x - 0.02F, 0.002F, kEdge}, color).At(0, 0.013F, side * (kSize.y / 2 - 0.018F)).Vivid();
      envelope += Box({kEdge, 0.002F, kSize.y - 0.02F}, color).At(side * (kSize.x / 2 - 0.018F), 0.013F, 0).Vivid();
    }
    return envelope + Cylinder(0.045F, 0.01F, color, 14).Up(0.01F).Vivid() +
           Cylinder(0.028F, 0.004F, Darker(color), 14).Up(0.02F).Vivid();
  });
}

/// The envelope standing on its long edge, leaning back against a little vase, facing +z; a broad ribbon and a large
/// seal carry the household's colour, lit a little so that they hold it in a dark room at night.
Model StandingInvitation(Who mark, float width) {
  const Vec3 card{width, width * 0.7F, 0.014F};
  const float band = width * 0.145F;
  const Color color = MarkColorOf(mark);
  const Model ribbon = Box({card.x + 0.004F, band, card.z + 0.004F}, color).Up(card.y * 0.5F - band / 2) +
                       Box({band, card.y + 0.004F, card.z + 0.004F}, color).Up(-0.002F) +
                       Cylinder(band * 1.15F, 0.014F, color, 16).Pitched(90).At(0, card.y * 0.5F, card.z / 2);
  const Model envelope =
      BevelBox(card, palette::Paper, 0.004F).Glowing(0.35F) + ribbon.Vivid().Glowing(0.3F) +
      Cylinder(band * 0.75F, 0.006F, Darker(color), 16).Pitched(90).At(0, card.y * 0.5F, card.z / 2 + 0.012F).Vivid();
  const Model vase = props::Vase(color).Scaled(width * 1.15F).At(width * 0.27F, 0, -width * 0.29F).Vivid(0.6F);
  return envelope.Pitched(-14).At(0, 0.004F, 0.02F) + vase;
}

/// Where the invitation waits on Vera's bare table: standing up among the candles, so that it is seen from either of
/// the room's open faces.
MeshRef TableInvitation(Who mark) {
  return CachedMesh("invitation on the table " + NameOf(mark), [mark] { return StandingInvitation(mark, 0.36F); });
}

/// Where the invitation lands at home: propped up on a doily edged in the household's colour, beside the chair of
/// whoever is to find it and facing the room's open side. It stands on the furniture already there, or, if it is
/// given a spot on the floor, on a little wooden night table of its own against the wall.
MeshRef LandedInvitation(Who mark, bool onItsOwnTable) {
  return CachedMesh(
      std::string(onItsOwnTable ? "landed invitation " : "landed invitation on furniture ") + NameOf(mark),
      [mark, onItsOwnTable] {
        constexpr float kTableTop = 0.55F;
        constexpr Vec3 kDoily{0.34F, 0.006F, 0.3F};
        const Color color = MarkColorOf(mark);
        const Model doily = Slab(kDoily, palette::Linen, 0.002F) +
                            Slab(kDoily + Vec3(0.03F, -0.002F, 0.03F), color, 0.002F).Vivid(0.6F);
        const Model card = doily + StandingInvitation(mark, 0.42F).Up(kDoily.y);
        return onItsOwnTable ? props::Nightstand(palette::Walnut) + card.Up(kTableTop) : card;
      });
}

/// Where a guest sits at the table long ago. Those on the near side, on stools with no backs, turn on them towards
/// the hostess at the head, so that the room's open corner sees their faces in profile rather than the backs of their
/// heads.
Spot SeatThen(int seat) {
  constexpr int kFirstNearSeat = 8;
  return seat >= kFirstNearSeat ? Seat(seat).Beside(0, 0, 60) : Seat(seat);
}

/// Where a guest waits at the bare table with the invitation, and how. On the far side they sit on their chair with
/// it, facing the room's open corner: standing behind the chair, its back cut them off at the hips. The near side has
/// no chairs today; those who are to sit there wait at its other end, away from the hostess, so that nobody stands
/// between her and the open corner, and turn to look towards her. The one whose place is hers stands back by the wall
/// behind her.
struct WaitingPlace {
  Spot spot;
  bool sitting;
};

WaitingPlace WaitAt(int seat) {
  constexpr int kFarSeats = 6;
  constexpr int kFirstNearSeat = 8;
  constexpr int kNearSeatsTaken = 12;
  if (seat < kFarSeats) return {spots::vera::SeatToday(seat), true};
  if (seat < kFirstNearSeat) return {Seat(seat).Beside(-0.5F, 0), false};
  return {Seat(seat - kNearSeatsTaken + kFirstNearSeat).Beside(-0.15F, 0.1F, 120), false};
}

std::string ColliderName(const Member& member, Era era, int step) {
  return fmt::format("Collider - {} - {} {} - {}", member.story, member.label, era == Era::Past ? "Past" : "Present",
                     step);
}

/// The tap on somebody, where the table has a collider for them; a nod at the household's last step.
void MakeTappable(Actor actor, const Member& member, Era era, int step, int role) {
  const std::string name = ColliderName(member, era, step);
  if (!ColliderTable().contains(name)) return;
  if (role == DinnerRole::Done) actor.Nods();
  actor.Tap(name);
}

void StagePast(const StepStage& step, const Member& member, int role, std::vector<QVShowObjectWithEffect*>& seated) {
  if (role == DinnerRole::Move) {
    Actor home = step.Person(member.who, InPast(member.home), member.pastHome, member.pastIdle).GoesOut();
    Tappable tap = home.Tap(ColliderName(member, Era::Past, step.Index()));
    if (member.arrow) {
      // Before her window, where the guests are seen to arrive.
      tap.Hint().LeadsTo({member.arrow, &step.At(kTableThen), OnFace(Face::Left, 2.2F, 1.1F, 0.45F)});
    }
    return;
  }
  Actor guest = step.Person(member.who, kTableThen, SeatThen(member.pastSeat));
  AnimateAsDinnerGuest(guest.figure);
  if (role == DinnerRole::Seated) seated.push_back(&guest.Show());
  MakeTappable(guest, member, Era::Past, step.Index(), role);
}

void StagePresent(const StepStage& step, const Member& member, Who mark, int role) {
  if (!member.presentSeat) return;
  const int seat = *member.presentSeat;
  // Whoever is tapped at home is tapped through the flat's opened facade.
  if (role <= DinnerRole::Cell || role == DinnerRole::SecondHalf) step.LookIn({Era::Present});
  if (role <= DinnerRole::Cell) {
    MakeTappable(step.Person(member.who, InPresent(member.home), member.presentHome, member.presentIdle), member,
                 Era::Present, step.Index(), role);
  } else if (role == DinnerRole::SecondHalf) {
    // The photograph finds them at home, reading it.
    Actor reader =
        step.Person(member.who, InPresent(member.home), member.presentHome, motion::Hold().Looking(0, -25).Sitting());
    reader.figure.Hold(Hand::Both, Invitation(mark));
    MakeTappable(reader, member, Era::Present, step.Index(), role);
  } else if (role < DinnerRole::Done) {
    const WaitingPlace place = WaitAt(seat);
    const Motion holding = motion::Hold().Looking(0, -15);
    Actor guest = step.Person(member.who, kTableNow, place.spot, place.sitting ? holding.Sitting() : holding);
    guest.figure.Hold(Hand::Both, Invitation(mark));
    MakeTappable(guest, member, Era::Present, step.Index(), role);
  } else {
    Actor guest = step.Person(member.who, kTableNow, spots::vera::SeatToday(seat));
    AnimateAsDinnerGuest(guest.figure);
    MakeTappable(guest, member, Era::Present, step.Index(), role);
  }
}

template <class Handler>
void StageInvitation(Scene& scene, const Household& household) {
  const StoryStage head(scene, household.steps.head);
  auto& handler = head.Need<Handler>();
  handler.messagingManager = scene.Single<QVMessagingManager>();
  handler.veraInviteController = scene.Single<QVVeraInviteController>();
  const std::string name = NameOf(household.mark);

  const StepStage table = head.Step(household.steps.firstStep + DinnerRole::Table);
  Renderer& onTable = table.Thing(kTableNow, TableInvitation(household.mark), household.onTable);
  onTable.material.SetKeyword("_EMISSION", true);
  handler.inviteObject = onTable.GetObject();
  table.Tap("Invite " + name + " Table", kTableNow, BoxOn(household.onTable.position, {0.45F, 0.4F, 0.45F})).Hint();

  const Site flat = InPresent(household.flat);
  const StepStage cell = head.Step(household.steps.firstStep + DinnerRole::Cell).LookIn({Era::Present});
  const bool onItsOwnTable = household.inFlat.position.y == 0;
  cell.Thing(flat, LandedInvitation(household.mark, onItsOwnTable), household.inFlat)
      .material.SetKeyword("_EMISSION", true);
  const Vec3 reach = onItsOwnTable ? Vec3(0.6F, 0.95F, 0.6F) : Vec3(0.5F, 0.45F, 0.5F);
  cell.Tap("Invite " + name + " Cell", flat, BoxOn(household.inFlat.position, reach)).Hint();
}

/// Seen from the window's side of the flat.
void FrameAtHome(Scene& scene, const Household& household) {
  constexpr float kBack = 1.7F;
  constexpr float kInside = 3.7F;
  const Vec3 lookAt = household.atHome;
  const Vec3 from{std::min(lookAt.x + kBack, kInside), 1.7F, std::min(lookAt.z + kBack, kInside)};
  FramePhoto(scene, DinnerPhoto(household.steps, 1), scene.Single<Building>().FrameOf(household.flat),
             {from, lookAt, 44});
}

void StageHousehold(Scene& scene, const Household& household) {
  FrameAtHome(scene, household);
  const StoryStage head(scene, household.steps.head);
  auto& steps = head.Need<HouseholdDinnerSteps>();
  steps.household = household.steps;
  steps.followers = household.followers;
  const int first = household.steps.firstStep;
  head.Step(first + DinnerRole::Move).LookIn({Era::Past});
  head.Step(first + DinnerRole::SecondHalf).RevealsPhoto();

  for (const Member& member : household.members) {
    const StoryStage story(scene, member.story);
    const bool seatsThemselves = member.story == StoryId::JohnsFather || member.story == StoryId::TomJess;
    auto& seated = seatsThemselves ? story.Need<GuestSeatStep>().seated : steps.seated;
    if (seatsThemselves) story.Need<GuestSeatStep>().seatStep = first + DinnerRole::Seated + member.offset;
    for (int role = DinnerRole::Move; role <= DinnerRole::Done; ++role) {
      const StepStage step = story.Step(first + role + member.offset);
      if (role == DinnerRole::Move && member.story != household.steps.head) step.LookIn({Era::Past});
      StagePast(step, member, role, seated);
      StagePresent(step, member, household.mark, role);
    }
  }
}

}  // namespace

void StageDinner(Scene& scene) {
  // The handlers first, so that each learns its guests' gestures as they are staged.
  StoryStage(scene, StoryId::Jim).Add<QVJimVeraPastTapped, QVJimWifeVeraPastTapped, QVJimVeraPresentTapped>();
  StoryStage(scene, StoryId::Leroy).Add<QVLeroyVeraPastTapped, QVLeroyMomVeraPastTapped, QVLeroyVeraPresentTapped>();
  StoryStage(scene, StoryId::Dennis)
      .Add<QVDennisVeraPastTapped, QVDennisMomVeraPastTapped, QVDennisVeraPresentTapped>();
  StoryStage(scene, StoryId::JohnsFather).Add<QVJohnFatherVeraPastTapped, QVJohnFatherVeraPresentTapped>();
  StoryStage(scene, StoryId::John)
      .Add<QVJohnMotherVeraPastTapped, QVJohnMotherVeraPresentTapped, QVJohnVeraPastTapped, QVJohnVeraPresentTapped>();
  StoryStage(scene, StoryId::Carrie).Add<QVCarrieVeraPastTapped, QVCarrieVeraPresentTapped>();
  StoryStage(scene, StoryId::May).Add<QVMayVeraPastTapped, QVMayVeraPresentTapped>();
  StoryStage(scene, StoryId::TomJess).Add<QVJessVeraPastTapped, QVJessVeraPresentTapped, QVTomVeraPastTapped>();

  const std::vector<Household> households = Households();
  for (const Household& household : households) StageHousehold(scene, household);
  StageInvitation<QVJimVeraInviteTapped>(scene, households[0]);
  StageInvitation<QVLeroyVeraInviteTapped>(scene, households[1]);
  StageInvitation<QVJohnVeraInviteTapped>(scene, households[2]);
  StageInvitation<QVMayVeraInviteTapped>(scene, households[3]);
}

}  // namespace ondrevo
