#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ondrevo {

inline constexpr int kSpreadCount = 9;
inline constexpr int kPageCount = 2 * kSpreadCount;

/// One of the game's 68 photographs.
struct PhotoEntry {
  /// Story, pair and member, such as "0-3-0".
  std::string name;
  /// The id of its puzzle, which is that of the puzzle's first story.
  int puzzle = 0;
  int spread = 0;
  /// Which of the spread's pairs it belongs to, counting in reading order.
  int pairOnSpread = 0;
  bool isPast = false;
  /// It is put into the book when its puzzle opens, as a clue.
  bool isGiven = false;
  /// The player never takes it, so the build renders its picture.
  bool isCached = false;
};

/// Every photograph, in the order of the photo wall's list and of the save file.
std::span<const PhotoEntry> PhotoCatalogue();
/// Null if no photograph bears that name.
const PhotoEntry* FindPhotoEntry(std::string_view name);
/// The names of a puzzle's photographs, as its flurry wants them.
std::vector<std::string> PhotosOfPuzzle(int puzzle);
/// The clues that a section reveal drops onto a spread. Spread 0 belongs to the intro, 1 to 3 to the morning, 4 to 7 to
/// the afternoon and 8 to the night.
std::vector<std::string> GivenPhotosOnSpread(int spread);

}  // namespace ondrevo
