/*
 * Expands a compact table of photograph pairs into the full list of entries and answers lookups on
 * it. MakeCatalogue runs once, on the first call of PhotoCatalogue, and writes the past member of
 * a pair before the present one. The lookups scan that one list from the front, so the names they
 * return keep the saved order.
 */
#include "photos/photo_catalogue.h"

#include <algorithm>
#include <array>

namespace ondrevo {
namespace {

enum class Given { Neither, Past, Present };

/// Member 0 of a pair shows the past and member 1 the present.
struct Pair {
  std::string_view name;
  // Puzzle and spread are listed apart because neither gives the other's order: puzzle 3 lies on
  // spread 4, but puzzle 5 on spread 3.
  int puzzle;
  int spread;
  Given given = Given::Neither;
};

// Saved games depend on this order.
// clang-format off
constexpr Pair kPairs[] = {
    {"0-0", 0, 0}, {"0-1", 0, 0}, {"0-2", 0, 0}, {"0-3", 0, 0, Given::Past},
    {"1-0", 1, 1, Given::Present}, {"1-1", 1, 1}, {"2-0", 1, 1, Given::Present},
    {"3-0", 3, 4}, {"3-1", 3, 4}, {"4-0", 3, 4, Given::Past}, {"4-1", 3, 4, Given::Past},
    {"5-0", 5, 3, Given::Present}, {"5-1", 5, 3, Given::Past}, {"5-2", 5, 3, Given::Past}, {"5-3", 5, 3, Given::Past},
    {"7-0", 7, 2, Given::Present}, {"7-1", 7, 2, Given::Past}, {"7-2", 7, 2, Given::Past},
    {"8-0", 8, 5, Given::Past}, {"8-1", 8, 5}, {"8-2", 8, 5}, {"8-3", 8, 5},
    {"9-0", 9, 6, Given::Present}, {"9-1", 9, 6, Given::Present}, {"9-2", 9, 6, Given::Present}, {"9-3", 9, 6},
    {"10-0", 10, 7, Given::Past}, {"10-1", 10, 7}, {"10-2", 10, 7, Given::Present}, {"10-3", 10, 7, Given::Present},
    {"11-0", 11, 8}, {"11-1", 11, 8}, {"11-2", 11, 8}, {"11-3", 11, 8},
};
// clang-format on

/// It is found together with its partner, and only the partner is snapped.
constexpr std::string_view kFoundButNeverTaken = "1-1-1";

std::vector<PhotoEntry> MakeCatalogue() {
  std::vector<PhotoEntry> catalogue;
  std::array<int, kSpreadCount> pairsOnSpread{};
  for (const Pair& pair : kPairs) {
    // Pairs are counted per spread, across stories: "2-0" comes third on spread 1, after "1-0" and
    // "1-1", and so gets place 2.
    const int place = pairsOnSpread[pair.spread]++;
    for (const bool isPast : {true, false}) {
      const std::string name = std::string(pair.name) + (isPast ? "-0" : "-1");
      const bool isGiven = pair.given == (isPast ? Given::Past : Given::Present);
      catalogue.push_back(
          {name, pair.puzzle, pair.spread, place, isPast, isGiven, isGiven || name == kFoundButNeverTaken});
    }
  }
  return catalogue;
}

template <class Test>
std::vector<std::string> NamesWhere(Test test) {
  std::vector<std::string> names;
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    if (test(entry)) names.push_back(entry.name);
  }
  return names;
}

}  // namespace

std::span<const PhotoEntry> PhotoCatalogue() {
  static const std::vector<PhotoEntry> kCatalogue = MakeCatalogue();
  return kCatalogue;
}

// The pointer stays good while the program runs, as the list is not changed once it is built.
const PhotoEntry* FindPhotoEntry(std::string_view name) {
  const auto found = std::ranges::find(PhotoCatalogue(), name, &PhotoEntry::name);
  return found == PhotoCatalogue().end() ? nullptr : &*found;
}

std::vector<std::string> PhotosOfPuzzle(int puzzle) {
  return NamesWhere([puzzle](const PhotoEntry& entry) { return entry.puzzle == puzzle; });
}

// Spread 1 gives "1-0-1" and "2-0-1". "1-1-1" is cached but not given, so it is left out.
std::vector<std::string> GivenPhotosOnSpread(int spread) {
  return NamesWhere([spread](const PhotoEntry& entry) { return entry.isGiven && entry.spread == spread; });
}

}  // namespace ondrevo
