/*
 * Parses the options, opens the engine, seeds the random numbers, loads the game and runs it until
 * it quits; a failed step before that returns its exit status.
 */
#include <fmt/core.h>

#include <random>

#include "app/frame_loop.h"
#include "app/launch_options.h"
#include "engine/time/random.h"

int main(int argc, char** argv) {
  using namespace ondrevo;

  LaunchOptions options;
  if (const std::optional<int> status = ParseLaunchOptions(argc, argv, options)) return *status;

  Engine engine(EngineOptionsFor(options));
  if (!engine.Failure().empty()) {
    fmt::print(stderr, "ondrevo: {}\n", engine.Failure());
    return kExitNoPicture;
  }
  ondrevo::random::Seed(std::random_device()());
  StartGame(engine, options);
  RunFrameLoop(engine);
  return 0;
}
