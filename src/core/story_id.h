#pragma once

namespace ondrevo {

/// "None" wherever a number is expected: no story to advance, no focused photograph, no highlight to keep.
inline constexpr int kNone = 999999;

/// The twelve stories. An id is also the story's place in `QVStoriesManager::stories`, so it converts to `int`.
struct StoryId {
  enum Value : int { Jim, Leroy, Dennis, Julie, Kim, JohnsFather, John, Carrie, Jack, May, TomJess, Vera };
};
inline constexpr int kStoryCount = 12;

/// A puzzle goes by the id of its first story. The ending waits for the player as a puzzle does, under this id.
inline constexpr int kEndingPuzzleId = 12;

/// The step at which Jim's puzzle is over and the morning has begun.
inline constexpr int kJimDoneStep = 8;

}  // namespace ondrevo
