#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/game.h"

/// The things that handlers and step scripts do over and over.
namespace ondrevo {

class Renderer;

// Moving a story on.
bool CanAdvance(int storyId);
/// To its next step, with the update that follows.
void Advance(int storyId);
/// To any step, with the update that follows.
void SetStep(int storyId, int step);

/// While one exists, story updates do not save: for several that only make sense together.
class UpdateBracket {
 public:
  UpdateBracket() { ++QVStoriesManager::UpdateStoriesCounter; }
  ~UpdateBracket() { --QVStoriesManager::UpdateStoriesCounter; }
  UpdateBracket(const UpdateBracket&) = delete;
  UpdateBracket& operator=(const UpdateBracket&) = delete;
};

// Photographs. `storyToAdvance` moves on when the player closes the book, unless it is `kNone`.
enum class QuestionMark { No, Yes };
/// Unlocks and reveals the first find of a pair; the other half goes into the book as a placeholder.
void RevealFirstHalf(std::string_view photo, int storyToAdvance);
/// Unlocks the find that completes a pair, and reveals it beside the other half.
void RevealSecondHalf(std::string_view photo, int storyToAdvance, QuestionMark questionMark);
/// The next photograph can be taken only after the scene has played this long.
void PauseBeforePhoto(float seconds);
/// Has the story dressed for that step when the book next closes.
void DressBehindTheBook(int storyId, int step);

// The banner.
/// Stays until it is replaced or hidden.
void ShowTutorialMessage(std::string_view text);
/// Stays for two seconds.
void ShowHintMessage(std::string_view text);
void HideMessage();

// The building.
/// The quarter-turn state of a floor, counted from the roof.
int FloorState(int floor);
bool FloorIsAt(int floor, std::initializer_list<int> states);
void CloseLookInsExcept(std::string_view first = "none", std::string_view second = "none");

// Switching several things at once.
void SetActive(const std::vector<Object*>& objects, bool active);
void SetEnabled(const std::vector<Renderer*>& renderers, bool enabled);

}  // namespace ondrevo
