/*
 * Turns the steps that handlers and scripts share into calls on the game's managers. Moving a
 * story on changes its index first and then runs the update, so that the update sees the new step.
 * Photographs are unlocked before they are revealed. The pause and the dressing behind the book
 * are only noted on the photo wall, for it to use later.
 */
#include "stories/story_actions.h"

#include <algorithm>

#include "controls/block_manager.h"
#include "controls/interaction_manager.h"
#include "engine/render/renderer.h"
#include "photos/photo_wall_manager.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kBannerFade = 0.5F;

QVPhotoWallManager& Wall() { return *QVPhotoWallManager::instance; }

/// The two halves of a pair differ in their last digit.
std::string OtherHalf(std::string_view photo) {
  // "1-0-0" gives "1-0-1" and the reverse. The name must not be empty, since its last character is
  // read and replaced.
  std::string other(photo);
  other.back() = other.back() == '0' ? '1' : '0';
  return other;
}

}  // namespace

bool CanAdvance(int storyId) { return Interactions().CanIAdvanceStoryWithIndex(storyId); }

void Advance(int storyId) {
  // The rule is not asked here; StoryHandler::Accept, for one, asks CanAdvance before it lets a
  // tap through.
  Interactions().AdvanceStoryWithIndex(storyId);
  Stories().UpdateStoryWithStoryId(storyId);
}

void SetStep(int storyId, int step) {
  // Written directly, past the story's rule, so a caller can jump to any step, an earlier one
  // included.
  StoryOf(storyId).storyIndex = step;
  Stories().UpdateStoryWithStoryId(storyId);
}

void RevealFirstHalf(std::string_view photo, int storyToAdvance) {
  Wall().UnlockPhotoWithName(photo);
  // The missing half goes first here, while the final reveal takes the found one first.
  Wall().RevealPhotoWithName(OtherHalf(photo), photo, storyToAdvance, false);
}

void RevealSecondHalf(std::string_view photo, int storyToAdvance, QuestionMark questionMark) {
  Wall().UnlockPhotoWithName(photo);
  Wall().FinalRevealPhotoWithName(photo, OtherHalf(photo), storyToAdvance, questionMark == QuestionMark::Yes);
}

void PauseBeforePhoto(float seconds) {
  Wall().pauseForAnimationBeforeTakingAPhoto = true;
  Wall().pauseForAnimationBeforeTakingAPhotoDuration = seconds;
}

void DressBehindTheBook(int storyId, int step) {
  // There is room for one story only: a later call replaces what an earlier one noted.
  Wall().sneakyCellDressingUpdateStoryID = storyId;
  Wall().sneakyCellDressingUpdateStoryIndex = step;
}

void ShowTutorialMessage(std::string_view text) {
  Game().messagingManager->DisplayMessage(text, kBannerFade, kUntilReplaced, Alignment::BottomCentre);
}

void ShowHintMessage(std::string_view text) {
  Game().messagingManager->DisplayMessage(text, kBannerFade, 2, Alignment::BottomCentre);
}

void HideMessage() { Game().messagingManager->HideMessageNow(true); }

int FloorState(int floor) { return Blocks().FloorState(floor); }

bool FloorIsAt(int floor, std::initializer_list<int> states) {
  // An empty list matches nothing.
  return std::ranges::count(states, FloorState(floor)) > 0;
}

void CloseLookInsExcept(std::string_view first, std::string_view second) {
  Blocks().TurnOffAllLookInControllersExceptNamed(first, second);
}

void SetActive(const std::vector<Object*>& objects, bool active) {
  for (Object* object : objects) object->SetActive(active);
}

void SetEnabled(const std::vector<Renderer*>& renderers, bool enabled) {
  for (Renderer* renderer : renderers) renderer->enabled = enabled;
}

}  // namespace ondrevo
