// Draws contact sheets into gallery/ beside the program.

#include <algorithm>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/time/random.h"
#include "gallery.h"

namespace ondrevo {
namespace {

/// Each sheet gets a new engine and an empty data folder, so that it looks the same whichever were drawn before it.
void Draw(const std::string& name, const Sheet::Script& script, const std::filesystem::path& folder, bool tiles) {
  // The dot keeps the data apart from the tiles: for "cast" the engine uses ".cast", and the tiles
  // go into "cast".
  const std::filesystem::path data = folder / ("." + name);
  std::filesystem::remove_all(data);
  std::map<std::string, std::string> pngs;
  {
    // Seeded before the gallery is built, so that random choices made while it starts repeat too.
    random::Seed(1);
    Gallery gallery(data);
    script(gallery);
    pngs[name + ".png"] = EncodePng(gallery.Compose());
    for (size_t i = 0; tiles && i < gallery.Tiles().size(); ++i) {
      pngs[fmt::format("{}/{:02}.png", name, i)] = EncodePng(gallery.Tiles()[i].second);
    }
  }
  std::filesystem::remove_all(data);
  // Goes even without --tiles, so that no tiles of an earlier run lie beside a newer sheet.
  std::filesystem::remove_all(folder / name);
  for (const auto& [file, png] : pngs) DataFolder(folder).Write(file, png);
  fmt::print("{}.png\n", (folder / name).string());
}

int Main(std::vector<std::string> wanted) {
  const bool tiles = std::erase(wanted, "--tiles") > 0;
  const auto& sheets = Sheet::All();
  // All prefixes are checked before anything is drawn: a single one that fits no sheet ends the
  // run with 2.
  for (const std::string& prefix : wanted) {
    if (std::ranges::any_of(sheets, [&prefix](const auto& sheet) { return sheet.first.starts_with(prefix); })) continue;
    fmt::print(stderr,
               "Usage: ondrevo-gallery [--tiles] [NAME...]\nDraws the sheets whose names begin with a NAME, or all. "
               "With --tiles, each tile is also written at its full size.\n");
    for (const auto& [name, script] : sheets) fmt::print(stderr, "  {}\n", name);
    return 2;
  }
  // Every name starts with the empty prefix, so this selects all sheets.
  if (wanted.empty()) wanted.emplace_back();

  const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "gallery";
  for (const auto& sheet : sheets) {
    const auto names = [&sheet](const std::string& prefix) { return sheet.first.starts_with(prefix); };
    // Asked once for each sheet, so one that fits two prefixes is still drawn once.
    if (std::ranges::any_of(wanted, names)) Draw(sheet.first, sheet.second, folder, tiles);
  }
  // Sheets report trouble through log::Error, which turns into exit code 1 here.
  return log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace ondrevo

int main(int argc, char** argv) { return ondrevo::Main({argv + 1, argv + argc}); }
