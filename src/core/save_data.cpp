/*
 * Turns a saved game into JSON and back, and checks a loaded one against the scene before its
 * values are used. The Members overloads pair each key with its member, one list for both writing
 * and reading. Loading takes two stages: ParseSave refuses text that is malformed or wrongly
 * typed, then FitToScene cuts the lists to the scene's size and tests the ranges, since a
 * well-formed text can still hold an index that no list has.
 */
#include "core/save_data.h"

#include <algorithm>

#include "core/json_record.h"
#include "core/story_id.h"
#include "engine/platform/log.h"

namespace ondrevo {

template <class Visit>
void Members(Block& block, Visit visit) {
  visit("floorRotation", block.floorRotation);
  visit("floorState", block.floorState);
}

template <class Visit>
void Members(Story& story, Visit visit) {
  visit("storyIsActive", story.storyIsActive);
  visit("storyIsInPlay", story.storyIsInPlay);
  visit("storyId", story.storyId);
  visit("storyName", story.storyName);
  visit("storyIndex", story.storyIndex);
}

template <class Visit>
void Members(Photo& photo, Visit visit) {
  visit("photoIsUnlocked", photo.photoIsUnlocked);
  visit("photoHasBeenRevealed", photo.photoHasBeenRevealed);
  visit("photoName", photo.photoName);
}

// The strings are the keys in the file, so renaming one cuts older saves off from that value,
// which then reads as false, 0 or empty. A member left out here is neither written nor read.
template <class Visit>
void Members(SaveData& save, Visit visit) {
  visit("isDayTime", save.isDayTime);
  visit("numberOfInvitesFound", save.numberOfInvitesFound);
  visit("hasPowerBoxYellowKey", save.hasPowerBoxYellowKey);
  visit("hasPowerBoxGreenKey", save.hasPowerBoxGreenKey);
  visit("powerBoxYellowOpened", save.powerBoxYellowOpened);
  visit("powerBoxGreenOpened", save.powerBoxGreenOpened);
  visit("canRotateCamera", save.canRotateCamera);
  visit("canRotateFloor", save.canRotateFloor);
  visit("haveMovedCamera", save.haveMovedCamera);
  visit("haveMovedFloor", save.haveMovedFloor);
  visit("gameSectionIntro", save.gameSectionIntro);
  visit("gameSectionMorning", save.gameSectionMorning);
  visit("gameSectionAfternoon", save.gameSectionAfternoon);
  visit("gameSectionNight", save.gameSectionNight);
  visit("jimFinished", save.jimFinished);
  visit("leroyDennisFinished", save.leroyDennisFinished);
  visit("julieKimFinished", save.julieKimFinished);
  visit("johnFatherFinished", save.johnFatherFinished);
  visit("carrieFinished", save.carrieFinished);
  visit("jackFinished", save.jackFinished);
  visit("mayFinished", save.mayFinished);
  visit("tomJessFinished", save.tomJessFinished);
  visit("veraFinished", save.veraFinished);
  visit("juliePhotoSeen", save.juliePhotoSeen);
  visit("juliePhotoSeen2", save.juliePhotoSeen2);
  visit("juliePhotoSeenAnimationSeen", save.juliePhotoSeenAnimationSeen);
  visit("KimPhotoPosted", save.KimPhotoPosted);
  visit("juliePhoto1Seen", save.juliePhoto1Seen);
  visit("juliePhoto2Seen", save.juliePhoto2Seen);
  visit("juliePhoto3Seen", save.juliePhoto3Seen);
  visit("kimPhoto1Seen", save.kimPhoto1Seen);
  visit("kimPhoto2Seen", save.kimPhoto2Seen);
  visit("cameraPosition", save.cameraPosition);
  visit("cameraRotation", save.cameraRotation);
  visit("numberOfActivePages", save.numberOfActivePages);
  visit("currentPage", save.currentPage);
  visit("blocks", save.blocks);
  visit("stories", save.stories);
  visit("photos", save.photos);
}

namespace {

constexpr int kFloorStates = 4;

// The bound end is exclusive, hence the end - 1 in the message: with an end of 4, the values 0 to
// 3 pass and 4 is logged and refused. An end of 0 refuses every value.
bool Within(const char* key, int value, int end) {
  if (value >= 0 && value < end) return true;
  log::Error("The saved game is damaged: \"{}\" is {}, not 0 to {}", key, value, end - 1);
  return false;
}

// An empty name passes, since that is what a missing key leaves behind. The message shows at most
// 40 characters of the name, so a damaged file cannot flood the log.
bool IsKnown(const Photo& photo, const std::vector<std::string>& names) {
  if (photo.photoName.empty() || std::ranges::count(names, photo.photoName) > 0) return true;
  log::Error("The saved game is damaged: there is no photograph named \"{:.40}\"", photo.photoName);
  return false;
}

// Cuts but never pads. With most at 3, a list of 5 keeps its first 3 and a list of 2 stays at 2,
// where a bare resize would add default entries.
template <class T>
void Shorten(std::vector<T>& list, size_t most) {
  list.resize(std::min(list.size(), most));
}

}  // namespace

std::string ToJson(const SaveData& save) { return json_record::ToText(save); }

std::optional<SaveData> ParseSave(std::string_view text) {
  SaveData save;
  const std::string fault = json_record::FromText(text, save);
  if (fault.empty()) return save;
  log::Error("The saved game is damaged: {}", fault);
  return std::nullopt;
}

bool FitToScene(SaveData& save, const SaveLimits& limits) {
  Shorten(save.blocks, limits.floors);
  Shorten(save.stories, limits.steps.size());
  Shorten(save.photos, limits.photoNames.size());

  // With 10 pages, numberOfActivePages may be 0 to 10 because it is a count, while currentPage may
  // only be 0 to 4, half as many places.
  bool sound = Within("numberOfActivePages", save.numberOfActivePages, limits.pages + 1) &&
               Within("currentPage", save.currentPage, limits.pages / 2);
  for (const Block& block : save.blocks) sound = sound && Within("floorState", block.floorState, kFloorStates);
  // Cutting the list first keeps limits.steps[i] in range here. Once sound is false the checks are
  // short-circuited, so a damaged save gives one line in the log.
  for (size_t i = 0; i < save.stories.size(); ++i) {
    sound = sound && Within("storyId", save.stories[i].storyId, kStoryCount) &&
            Within("storyIndex", save.stories[i].storyIndex, limits.steps[i]);
  }
  for (const Photo& photo : save.photos) sound = sound && IsKnown(photo, limits.photoNames);
  return sound;
}

}  // namespace ondrevo
