/*
 * Builds the lookup from a collider's exact name to the row that says what a tap must get past and
 * which handler it reaches. On the first call of `ColliderTable` one writer takes in people, path
 * arrows, look-in views and devices, and its finished map is kept from then on. Many names are put
 * together from pieces, so changing a spelling or a range of steps changes which colliders are
 * found. Rows hold handler and look-in names as string views, which works because they point to
 * literals; a view of a temporary string would dangle.
 */
#include "controls/collider_table.h"

#include <fmt/core.h>

#include <vector>

#include "core/story_id.h"

namespace ondrevo {
namespace {

using Gate = ColliderRow::Gate;
using Target = ColliderRow::Target;

/// Both ends included.
std::vector<int> Steps(int first, int last) {
  std::vector<int> steps;
  // If `first` is greater than `last` the list stays empty, and `Person` then adds no rows.
  for (int step = first; step <= last; ++step) steps.push_back(step);
  return steps;
}

// `StepsBut(9, 15, 13)` gives 9, 10, 11, 12, 14 and 15. A `missing` outside the range removes
// nothing.
std::vector<int> StepsBut(int first, int last, int missing) {
  std::vector<int> steps = Steps(first, last);
  std::erase(steps, missing);
  return steps;
}

/// The usual row: stopped by walls, two taps, and a handler on the story's head.
ColliderRow On(std::string_view handler, std::optional<bool> flag = {}) { return {.handler = handler, .flag = flag}; }

/// Spells the names out.
class TableWriter {
 public:
  /// The story of the rows that follow.
  void Story(int story) { _story = story; }

  // Stamps the current story on the row, replacing whatever story the caller put there.
  void Add(std::string name, ColliderRow row) {
    row.story = _story;
    // `emplace` keeps the row already stored under a name, so if a name comes twice the earlier
    // row wins and the later one is dropped silently.
    rows.emplace(std::move(name), row);
  }
  // The story's number goes into the name as well as the row. For a story numbered N, "Kim PC - 3"
  // becomes "Collider - N - Kim PC - 3".
  void Person(std::string_view who, const ColliderRow& row) {
    Add(fmt::format("Collider - {} - {}", _story, who), row);
  }
  // Adds one row for each step, alike except for the name. The braces at the call hold a list, not
  // a range or a count: `{4}` means step 4 alone, and `{0, 5}` means two rows.
  void Person(std::string_view who, const std::vector<int>& steps, const ColliderRow& row) {
    for (const int step : steps) Person(fmt::format("{} - {}", who, step), row);
  }
  // Replaces the gate, so an arrow acts on its first tap. The story given here stays current
  // afterwards, so a plain `Add` that followed would inherit it.
  void Arrow(std::string_view name, int story, ColliderRow row, ColliderRow::LookInNames keptOpen) {
    Story(story);
    row.gate = Gate::None;
    row.keptOpen = keptOpen;
    Add(fmt::format("Path Arrow - {}", name), row);
  }
  void LookIn(std::string_view flat, int story, int view, std::initializer_list<bool> sides = {true, false}) {
    Story(story);
    for (const bool isPast : sides) {
      // "Jim" yields "Look In Jim Past" with the flag true and "Look In Jim Present" with it
      // false. The row names no handler; story, view number and side say what is meant.
      Add(fmt::format("Look In {} {}", flat, isPast ? "Past" : "Present"),
          {.target = Target::LookIn, .flag = isPast, .lookIn = view});
    }
  }
  // Goes round `Add`, so `story` keeps its default of 0 whichever story was current. The handler
  // belongs to the object that was hit, so no story is needed to find it.
  void Device(std::string name, ColliderRow row) {
    row.target = Target::HitObject;
    rows.emplace(std::move(name), row);
  }

  std::unordered_map<std::string, ColliderRow> rows;

 private:
  int _story = 0;
};

// Each `Story` call governs the rows below it until the next one. Moving a row across such a call
// changes both the story it carries and, for `Person` rows, the name it is found by.
void AddPeople(TableWriter& t) {
  t.Story(StoryId::Jim);
  // No other row hides the banner. The path arrow that leads to this handler is built with `On`,
  // so it does not.
  t.Person("Jim", {4}, {.handler = "QVJimSmallWindowTapped", .flag = false, .hidesBanner = true});
  t.Person("Jim", {2, 3}, On("QVJimsWindowTapped"));
  // The flag tells the handler how it was reached: false for a tap on the person, true for the
  // path arrow. The same pairing is used for Jim's small window, Leroy and Dennis inside in the
  // past, and John's father at the bar.
  t.Person("Jim", {5}, On("QVJimBalconyTapped", false));
  t.Person("Jim", {8}, On("QVJimDoneTapped"));
  t.Person("Jim Inside Past", On("QVJimInsidePastTapped"));
  t.Person("Jim Inside Past Done", On("QVJimInsidePastDoneTapped"));
  t.Person("Jim Past", Steps(9, 15), On("QVJimVeraPastTapped"));
  // Step 13, the fifth of the seven, has no row. The present rows of Leroy, Dennis, John, Carrie,
  // May and Jess with Vera handlers leave out their fifth step too, while those of John's father
  // and mother keep all seven.
  t.Person("Jim Present", StepsBut(9, 15, 13), On("QVJimVeraPresentTapped"));
  t.Person("Jim Wife Inside Past", On("QVJimWifeInsidePastTapped"));
  t.Person("Jim Wife Inside Past Done", On("QVJimWifeInsidePastDoneTapped"));
  t.Person("Jim Wife Past", Steps(9, 15), On("QVJimWifeVeraPastTapped"));
  // Added without `Person`, so the name carries no story number, though the row still gets Jim's
  // story. Cell and table lead to the same handler.
  t.Add("Invite Jim Cell", On("QVJimVeraInviteTapped"));
  t.Add("Invite Jim Table", On("QVJimVeraInviteTapped"));

  t.Story(StoryId::Leroy);
  t.Person("Leroy", {0}, On("QVLeroyWindowTapped"));
  t.Person("Leroy", {2}, On("QVLeroyInsidePastTapped", false));
  t.Person("Leroy - Inside Past", On("QVLeroyInsidePastTapped", false));
  // The step stands in the middle of these names, so they are spelled out instead of coming from a
  // list of steps.
  t.Person("Leroy - 3 - Leroy", On("QVLeroyBalconyTapped"));
  t.Person("Leroy - 3 - boomBox", On("QVLeroyBoomBoxTapped"));
  t.Person("Leroy - 4 - Leroy Past Done", On("QVLeroyPastDoneTapped"));
  t.Person("Leroy - 4 - Leroy Present Done", On("QVLeroyPresentDoneTapped"));
  t.Person("Leroy - Lying Down", On("QVLeroyLyingDownTapped"));
  t.Person("Leroy - Outside Present", On("QVLeroyOutsidePresentTapped"));
  t.Person("Leroy Mom Past", Steps(5, 11), On("QVLeroyMomVeraPastTapped"));
  t.Person("Leroy Mother - Inside Past", On("QVLeroyMotherInsidePastTapped"));
  t.Person("Leroy Past", Steps(5, 11), On("QVLeroyVeraPastTapped"));
  t.Person("Leroy Present", StepsBut(5, 11, 9), On("QVLeroyVeraPresentTapped"));
  t.Add("Invite Leroy Cell", On("QVLeroyVeraInviteTapped"));
  t.Add("Invite Leroy Table", On("QVLeroyVeraInviteTapped"));

  t.Story(StoryId::Dennis);
  t.Person("Dennis", {0}, On("QVDennisWindowTapped"));
  t.Person("Dennis", {1}, On("QVDennisDoorTapped"));
  t.Person("Dennis", {3}, On("QVDennisBalconyTapped"));
  t.Person("Dennis - 3 - Dennis Past Done", On("QVDennisPastDoneTapped"));
  t.Person("Dennis - 3 - Dennis Present Done", On("QVDennisPresentDoneTapped"));
  t.Person("Dennis - Inside Past", On("QVDennisInsidePastTapped", false));
  t.Person("Dennis - Inside Present", On("QVDennisInsidePresentTapped"));
  t.Person("Dennis Mom - Inside Past", On("QVDennisMomInsidePastTapped"));
  t.Person("Dennis Mom Past", Steps(5, 11), On("QVDennisMomVeraPastTapped"));
  t.Person("Dennis Past", Steps(5, 11), On("QVDennisVeraPastTapped"));
  t.Person("Dennis Present", StepsBut(5, 11, 9), On("QVDennisVeraPresentTapped"));

  t.Story(StoryId::Julie);
  // The target is the computer, not the head of the story, so the handler name alone does not tell
  // where the tap goes.
  t.Person("Julie PC", Steps(3, 6), {.target = Target::JuliesComputer, .handler = "QVJuliesPCTapped"});
  t.Person("Julie Mom", {3}, On("QVJulieMomInsidePresentTapped"));
  t.Person("Julie Mom Outside Present", {5, 6}, On("QVJulieMomOutsidePresentTapped"));
  t.Person("Julie Mom Present Done", On("QVJulieMomPresentDoneTapped"));
  t.Person("Julie Mother Inside Past", Steps(1, 6), On("QVJulieMomInsidePastTapped"));
  t.Person("Julie Outside Present", {5, 6}, On("QVJulieOutsidePresentTapped"));
  t.Person("Julie Past", Steps(0, 6), On("QVJulieYoungTapped"));
  t.Person("Julie Present Done", On("QVJuliePresentDoneTapped"));
  t.Person("Julie Whole Cell", {2}, On("QVJulieWindowPresentTapped"));

  t.Story(StoryId::Kim);
  t.Person("Kim PC", Steps(1, 5), {.target = Target::KimsComputer, .handler = "QVKimsPCTapped"});
  // Step 2 goes to the roof handler on the next row, and step 4 has a row only under "Kim Outside
  // Present". Step 5 is found under both names.
  t.Person("Kim", {0, 1, 3, 5}, On("QVKimInsidePresentTapped"));
  t.Person("Kim", {2}, On("QVKimRoofPresentTapped"));
  t.Person("Kim Husband", StepsBut(0, 5, 2), On("QVKimHusbandInsidePresentTapped"));
  t.Person("Kim Husband", {2}, On("QVKimHusbandRoofPresentTapped"));
  t.Person("Kim Kid", StepsBut(0, 5, 2), On("QVKimKidInsidePresentTapped"));
  t.Person("Kim Kid", {2}, On("QVKimKidRoofPresentTapped"));
  t.Person("Kim Outside Present", {4, 5}, On("QVKimOutsidePresentTapped"));
  t.Person("Kim Past", {0}, On("QVKimYoungTapped"));
  // Step 0 has its own handler above, so this range must start at 1; starting at 0 would add
  // nothing, as the earlier row wins.
  t.Person("Kim Past", Steps(1, 5), On("QVKimKidInsidePastTapped"));

  t.Story(StoryId::JohnsFather);
  t.Person("John Father", {1, 2}, On("QVJohnFatherAtBarTapped", false));
  t.Person("John Father", {3}, On("QVJohnFatherOutsideTapped"));
  t.Person("John Father Done", {4}, On("QVJohnFatherPresentDoneTapped"));
  t.Person("John Father Past", Steps(5, 11), On("QVJohnFatherVeraPastTapped"));
  t.Person("John Father Present", Steps(5, 11), On("QVJohnFatherVeraPresentTapped"));

  t.Story(StoryId::John);
  t.Person("John Done", {5}, On("QVJohnPresentDoneTapped"));
  t.Person("John Father Photo Present", {2}, On("QVJohnAndFatherPhotoPresentTapped"));
  t.Person("John Inside Past", Steps(1, 5), On("QVJohnInsidePastTapped"));
  t.Person("John Mother Inside Past", Steps(1, 5), On("QVJohnMotherInsidePastTapped"));
  t.Person("John Mother Past", Steps(6, 12), On("QVJohnMotherVeraPastTapped"));
  t.Person("John Mother Present", Steps(0, 5), On("QVJohnMotherInsidePresentTapped"));
  t.Person("John Mother Present", Steps(6, 12), On("QVJohnMotherVeraPresentTapped"));
  t.Person("John Past", {0}, On("QVJohnWindowTapped"));
  t.Person("John Past", Steps(6, 12), On("QVJohnVeraPastTapped"));
  // Steps 2 and 5 are not listed under this name: the photo row covers step 2 and "John Done"
  // covers step 5.
  t.Person("John Present", {0, 1, 3, 4}, On("QVJohnInsidePresentTapped"));
  t.Person("John Present", StepsBut(6, 12, 10), On("QVJohnVeraPresentTapped"));
  t.Add("Invite John Cell", On("QVJohnVeraInviteTapped"));
  t.Add("Invite John Table", On("QVJohnVeraInviteTapped"));

  t.Story(StoryId::Carrie);
  t.Person("Carrie", {0}, On("QVCarrieWindowTapped"));
  t.Person("Carrie Art Window", Steps(1, 3), On("QVCarrieArtWindowTapped"));
  t.Person("Carrie Inside Past", Steps(1, 4), On("QVCarrieInsidePastTapped"));
  t.Person("Carrie Inside Present", {0, 4}, On("QVCarrieInsidePresentTapped"));
  t.Person("Carrie Inside Present", {1, 2}, On("QVCarrieInsideBarTapped"));
  t.Person("Carrie Outside Present", {3}, On("QVCarrieOutsideBarTapped"));
  t.Person("Carrie Past", Steps(5, 11), On("QVCarrieVeraPastTapped"));
  t.Person("Carrie Present", StepsBut(5, 11, 9), On("QVCarrieVeraPresentTapped"));

  t.Story(StoryId::Jack);
  // Jack's rows are grouped by handler, not by person, because several people in one step share a
  // scene. Together the "Jack Mother Past" rows cover steps 0 to 8 once each, and the "Jack Past"
  // rows steps 0 to 6.
  t.Person("Jack Girlfriend Past", {6}, On("QVJackGirlfriendPastTapped"));
  t.Person("Jack Mother Past", {6}, On("QVJackGirlfriendPastTapped"));
  t.Person("Jack Past", {6}, On("QVJackGirlfriendPastTapped"));
  t.Person("Jack Mother Past", {0, 2, 5, 7, 8}, On("QVJackMotherInsidePastTapped"));
  t.Person("Jack Mother Past", {1}, On("QVJackRedPlanePastTapped"));
  t.Person("Jack Past", {1}, On("QVJackRedPlanePastTapped"));
  t.Person("Jack Train Past", {1}, On("QVJackRedPlanePastTapped"));
  t.Person("Jack Mother Past", {3}, On("QVJackRadioInsidePastTapped"));
  t.Person("Jack Past", {3}, On("QVJackRadioInsidePastTapped"));
  t.Person("Radio Past", {3}, On("QVJackRadioInsidePastTapped"));
  t.Person("Jack Mother Past", {4}, On("QVJackDancingPastTapped"));
  t.Person("Jack Past", {4}, On("QVJackDancingPastTapped"));
  t.Person("Jack Past", {0, 2, 5}, On("QVJackInsidePastTapped"));
  t.Person("Jack Photo 1 Present", On("QVJackInsidePresentTapped"));
  t.Person("Jack Photo 2 Present", On("QVJackInsidePresentTapped"));
  t.Person("Jack Photo 3 Present", On("QVJackInsidePresentTapped"));
  t.Person("Jack Present", Steps(1, 8), On("QVJackInsidePresentTapped"));
  t.Person("Jack Present", {0}, On("QVJackWindowTapped"));
  t.Person("Window Past", {3}, On("QVJackWindowPastTapped"));

  t.Story(StoryId::May);
  // Steps 1 to 4 take the gate that does not ask for a cell, and the remaining steps up to 14
  // follow below with the usual gate. The two lists must not overlap, or the first one would
  // decide.
  t.Person("Hussy Past", Steps(1, 4), {.handler = "QVHussyOutsidePastTapped", .gate = Gate::TwoTapWithoutCell});
  t.Person("Bastard Past", Steps(1, 5), {.handler = "QVBastardOutsidePastTapped", .gate = Gate::TwoTapWithoutCell});
  t.Person("Bastard Present", {6}, On("QVBastardOutsidePresentTapped"));
  t.Person("Hussy Past", {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, On("QVHussyInsidePastTapped"));
  t.Person("May", {0}, On("QVMayInsidePastTapped"));
  t.Person("May Past", Steps(1, 7), On("QVMayInsidePastTapped"));
  t.Person("May Past", Steps(8, 14), On("QVMayVeraPastTapped"));
  // Step 6 is left to the outside handler on the next row.
  t.Person("May Present", StepsBut(0, 7, 6), On("QVMayInsidePresentTapped"));
  t.Person("May Present", {6}, On("QVMayOutsidePresentTapped"));
  t.Person("May Present", StepsBut(8, 14, 12), On("QVMayVeraPresentTapped"));
  t.Add("Invite May Cell", On("QVMayVeraInviteTapped"));
  t.Add("Invite May Table", On("QVMayVeraInviteTapped"));

  t.Story(StoryId::TomJess);
  t.Person("Jess Inside Past", Steps(3, 10), On("QVJessPastTapped"));
  // Step 8 is left out because both are tapped together then, under "Tom Jess Inside Present".
  t.Person("Jess Inside Present", StepsBut(1, 10, 8), On("QVJessPresentTapped"));
  t.Person("Jess Past", Steps(11, 17), On("QVJessVeraPastTapped"));
  t.Person("Jess Present", StepsBut(11, 17, 15), On("QVJessVeraPresentTapped"));
  t.Person("Tom Inside Past", Steps(3, 10), On("QVTomPastTapped"));
  t.Person("Tom Jess Drainpipe Past", {6}, On("QVDrainPipesController"));
  t.Person("Tom Jess Inside Past", {2}, On("QVTomJessInsidePastTapped"));
  t.Person("Tom Jess Inside Present", {8}, On("QVTomJessInsidePresentTapped"));
  t.Person("Tom Jess Window Present", {0}, On("QVTomJessWindowPresentTapped"));
  t.Person("Tom Past", Steps(11, 17), On("QVTomVeraPastTapped"));
  // Unlike the entries of `AddDevices`, this one reaches a handler on the story's head, so it
  // needs the current story.
  t.Add("Leaky Aircon", On("QVLeakyAirconTapped"));

  t.Story(StoryId::Vera);
  t.Person("Vera Past", Steps(0, 2), On("QVVeraPastTapped"));
  t.Person("Vera Present", Steps(0, 2), On("QVVeraPresentTapped"));
}

/// The number in an arrow's name is not always the story of its handler: a household goes to dinner together.
void AddPathArrows(TableWriter& t) {
  // The arrows with "Vera Present" in their names share this pair, so both of her rooms stay open.
  constexpr ColliderRow::LookInNames kVerasRooms{"vera living room", "vera dining room"};
  // "none" fills a place that keeps nothing open, since no view in `AddLookIns` has that name.
  t.Arrow("0 - Jim - 4", StoryId::Jim, On("QVJimSmallWindowTapped", true), {"jim", "none"});
  t.Arrow("0 - Jim - 5", StoryId::Jim, On("QVJimBalconyTapped", true), {"none", "none"});
  t.Arrow("0 - Jim Vera Present - 9", StoryId::Jim, On("QVJimVeraPastTapped"), kVerasRooms);
  t.Arrow("1 - Leroy - 2", StoryId::Leroy, On("QVLeroyInsidePastTapped", true), {"leroy", "none"});
  t.Arrow("1 - Leroy Vera Present - 5", StoryId::Leroy, On("QVLeroyVeraPastTapped"), kVerasRooms);
  t.Arrow("2 - Dennis - 2", StoryId::Dennis, On("QVDennisInsidePastTapped", true), {"dennis", "none"});
  t.Arrow("4 - Kim - 1", StoryId::Kim, On("QVKimInsidePresentTapped"), {"kim", "none"});
  t.Arrow("4 - Kim Outside Present - 4", StoryId::Kim, On("QVKimOutsidePresentTapped"), {"none", "none"});
  t.Arrow("5 - John Father - 2", StoryId::JohnsFather, On("QVJohnFatherAtBarTapped", true), {"john father", "none"});
  // The name ends in 5, the first dinner step of John's father, but the handler belongs to John's
  // story, where those steps begin at 6.
  t.Arrow("5 - John Father Vera Present - 5", StoryId::John, On("QVJohnMotherVeraPastTapped"), kVerasRooms);
  t.Arrow("6 - John - 3", StoryId::John, On("QVJohnInsidePresentTapped"), {"none", "none"});
  t.Arrow("6 - John Inside Present - 1", StoryId::John, On("QVJohnInsidePastTapped"), {"john", "john room"});
  t.Arrow("6 - John Mother Vera Present - 6", StoryId::John, On("QVJohnMotherVeraPastTapped"), kVerasRooms);
  t.Arrow("7 - Carrie - 2", StoryId::Carrie, On("QVCarrieInsideBarTapped"), {"carrie bar", "none"});
  t.Arrow("8 - Jack - 2", StoryId::Jack, On("QVJackPhoto1PresentTapped"), {"jack", "none"});
  t.Arrow("8 - Jack - 5", StoryId::Jack, On("QVJackPhoto2PresentTapped"), {"jack", "none"});
  t.Arrow("8 - Jack - 7", StoryId::Jack, On("QVJackPhoto3PresentTapped"), {"jack", "none"});
  t.Arrow("9 - May - 3", StoryId::May, On("QVMayInsidePastTapped"), {"none", "none"});
  t.Arrow("9 - May Vera Present - 8", StoryId::May, On("QVMayVeraPastTapped"), kVerasRooms);
  // Here 11 is the first dinner step of Jess, while the handler is the one May's own arrow reaches
  // with 8.
  t.Arrow("10 - Jess Vera Present - 11", StoryId::May, On("QVMayVeraPastTapped"), kVerasRooms);
  t.Arrow("10 - Tom Jess Inside Present - 2", StoryId::TomJess, On("QVTomJessInsidePastTapped"),
          {"tom jess bedroom", "tom jess"});
  t.Arrow("10 - Tom Jess Inside Present - 8", StoryId::TomJess, On("QVTomJessInsidePresentTapped"),
          {"tom jess bedroom", "tom jess"});
}

// The last number tells apart the views of one story: 0 is its first and 1 its second. Each call
// adds a past and a present row unless the sides are given.
void AddLookIns(TableWriter& t) {
  t.LookIn("Jim", StoryId::Jim, 0);
  t.LookIn("Jim Workshop", StoryId::Jim, 1);
  t.LookIn("Leroy", StoryId::Leroy, 0);
  t.LookIn("Dennis", StoryId::Dennis, 0);
  t.LookIn("Julie", StoryId::Julie, 0);
  t.LookIn("Kim", StoryId::Kim, 0);
  t.LookIn("John Father", StoryId::JohnsFather, 0);
  t.LookIn("John", StoryId::John, 0);
  t.LookIn("John Room", StoryId::John, 1);
  t.LookIn("Carrie", StoryId::Carrie, 0);
  t.LookIn("Jack", StoryId::Jack, 0);
  t.LookIn("May", StoryId::May, 0);
  // With only the past side listed, "Look In May Store Present" is not in the table.
  t.LookIn("May Store", StoryId::May, 1, {true});
  t.LookIn("Tom Jess", StoryId::TomJess, 0);
  t.LookIn("Tom Jess Bedroom", StoryId::TomJess, 1);
  t.LookIn("Vera Living Room", StoryId::Vera, 0);
  t.LookIn("Vera Dining Room", StoryId::Vera, 1);
}

void AddDevices(TableWriter& t) {
  t.Device("Yellow Key", On("QVYellowKeyTapped"));
  t.Device("Green Key", On("QVGreenKeyTapped"));
  // Both power boxes name the same handler class. They do not clash, because the handler is taken
  // from the box that was hit.
  t.Device("Floor 1 Power Box", On("QVSmallPowerBoxManager"));
  // The roof box and the roof camera are the only rows that walls do not stop.
  t.Device("Roof Power Box", {.handler = "QVSmallPowerBoxManager", .stoppedByWalls = false});
  t.Device("Security Camera Floor 2", On("QVFloor1SecurityCameraController"));
  t.Device("Security Camera Roof", {.handler = "QVRoofSecurityCameraController", .stoppedByWalls = false});
  t.Device("News Paper Stand Past", On("QVNewsPaperStandTapped", true));
  t.Device("News Paper Stand Present", On("QVNewsPaperStandTapped", false));
  t.Device("Leroy Ladder", On("QVLeroyLadderTapped"));
  t.Device("KTW Billboard", On("QVKTWBillboardTapped"));
}

}  // namespace

// The reference stays valid until the program ends, and so do pointers to its rows, because the
// map is never changed after it is built.
const std::unordered_map<std::string, ColliderRow>& ColliderTable() {
  static const auto table = [] {
    TableWriter writer;
    AddPeople(writer);
    AddPathArrows(writer);
    AddLookIns(writer);
    AddDevices(writer);
    // A member of a local object is not moved on return by itself, so without `std::move` the
    // whole map would be copied.
    return std::move(writer.rows);
  }();
  return table;
}

}  // namespace ondrevo
