#pragma once

#include "core/game_manager.h"
#include "core/stories_manager.h"

/// Shorthand for what every part of the game does.
namespace ondrevo {

using State = GameState;

inline QVGameManager& Game() { return *QVGameManager::instance; }
inline QVStoriesManager& Stories() { return *QVStoriesManager::instance; }

/// Makes a manager the scene's one of its kind. A second copy destroys its object and is told false.
template <class Manager>
bool Register(Manager& manager) {
  if (!Manager::instance) Manager::instance = &manager;
  if (Manager::instance == &manager) return true;
  manager.GetObject().Destroy();
  return false;
}

/// Sets the game state and redraws the HUD for it.
void SetState(State state);
void UpdateHUD();

/// The click of a button, and of a tap that leads nowhere.
inline constexpr std::string_view kClickSound = "Button Press 1";
/// The chime of a tap that is accepted.
inline constexpr std::string_view kAcceptSound = "JimKeyGet";
inline constexpr std::string_view kFailSound = "JimKeyFail";
inline constexpr std::string_view kSwooshSound = "Swoosh 1";
inline void PlaySound(std::string_view clip, float delay = 0) { Game().PlaySFXWithNameAfterDelay(clip, delay); }

/// Whether the player has chosen the pad, and the build allows it.
bool IsPadSelected();

/// `seconds`, or 0 while a developer fast-forwards the stories.
inline float UnlessFastForward(float seconds) { return Stories().debugFastForwardStories ? 0 : seconds; }

inline QVStoryStatesController& StoryOf(int storyId) { return *Stories().stories.at(size_t(storyId)); }
inline int StepOf(int storyId) { return StoryOf(storyId).storyIndex; }
/// The component on a story's head that is a `T`, or null.
template <class T>
T* OnHead(int storyId) {
  return StoryOf(storyId).storyHead->Get<T>();
}

}  // namespace ondrevo
