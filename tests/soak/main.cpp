// Runs one attack on the game. scripts/soak runs many.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "driver/attacks.h"
#include "driver/scratch_folder.h"

// Exits with 0 if the attack went well, and otherwise prints the reason and exits with 1. Bad
// arguments return from the parsing macro before anything is played.
int main(int argc, char** argv) {
  using namespace ondrevo;

  DriverOptions options;
  std::string kind;
  std::string folder;
  CLI::App app("Attacks the game, and exits with 1 if the player could get stuck or lose something.");
  app.add_option("attack", kind)
      ->required()
      ->check(CLI::IsMember({"order", "restless", "harvest", "continue", "fuzz"}));
  app.add_option("folder", folder, "Where harvest puts its saves, or the one of them that continue starts from");
  app.add_option("--seed", options.seed);
  app.add_option("--fps", options.fps)->check(CLI::Range(1, 1000));
  CLI11_PARSE(app, argc, argv);

  const ScratchFolder scratch;
  options.launch.dataDir = scratch.Path();
  // Play goes on in a scratch copy, so the save that was handed in stays as it was and can be
  // tried again.
  if (kind == "continue") std::filesystem::copy(folder, scratch.Path());
  constexpr int kFuzzRounds = 1000;
  // Both "order" and "continue" end in the last branch; they differ only in whether a save was
  // copied in beforehand.
  const Outcome outcome = kind == "restless"  ? attack::PlayRestlessly(options)
                          : kind == "harvest" ? attack::HarvestSaves(options, folder)
                          : kind == "fuzz"    ? attack::FuzzSaves(options, kFuzzRounds)
                                              : attack::PlayInAnyOrder(options);
  if (!outcome) fmt::print("{}\n", outcome.why);
  return outcome ? 0 : 1;
}
