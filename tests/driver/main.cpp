/*
 * Lets another process play the game through text: each line of standard input is run as a
 * command, and its answer is written before the next line is read. Options for the picture, the
 * frame rate and the seed are read first, and ParseLaunchOptions may end the run with a status of
 * its own. If the input ends before the game has quit, the data folder is made to refuse further
 * write steps.
 */
#include <charconv>
#include <iostream>

#include "driver/commands.h"
#include "driver/scratch_folder.h"

namespace ondrevo {
namespace {

// The whole text must be the number, so "60fps" fails although it starts well. When the number is
// merely out of range, `number` has already been overwritten.
template <class Number>
bool ReadNumber(std::string_view text, Number& number, Number min, Number max) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() && number >= min && number <= max;
}

// Splits at the first "x", so "1280x720x2" fails on its second half, "720x2".
bool ReadSize(std::string_view text, Resolution& size) {
  const size_t cross = text.find('x');
  return cross != std::string_view::npos && ReadNumber(text.substr(0, cross), size.width, 64, 8192) &&
         ReadNumber(text.substr(cross + 1), size.height, 64, 8192);
}

int Drive(int argc, char** argv) {
  DriverOptions options;
  const std::vector<ExtraOption> extras{{"--size", "WxH", "The picture's size (default 1280x720)",
                                         [&](const auto& text) { return ReadSize(text, options.size); }},
                                        {"--fps", "1..1000", "Frames to a second of game time (default 60)",
                                         [&](const auto& text) { return ReadNumber(text, options.fps, 1, 1000); }},
                                        {"--seed", "N", "Seeds the game's chance (default 1)",
                                         [&](const auto& text) { return ReadNumber(text, options.seed, 0U, ~0U); }}};
  if (const std::optional<int> status = ParseLaunchOptions(argc, argv, options.launch, extras)) return *status;

  // Unless it is told to, the driver never touches a player's own files.
  std::optional<ScratchFolder> scratch;
  // `scratch` is declared before the driver and so destroyed after it, which keeps the folder in
  // place for as long as the driver lives.
  if (options.launch.dataDir.empty()) options.launch.dataDir = scratch.emplace().Path();

  Driver driver(options);
  for (std::string line; !Application::Get().quitRequested && std::getline(std::cin, line);) {
    const Outcome outcome = RunCommand(driver, line);
    // std::endl flushes, so a caller waiting at the other end of a pipe gets the answer at once.
    std::cout << Answer(driver, outcome) << std::endl;
  }
  // The end of the input stands for pulling the plug.
  if (!Application::Get().quitRequested) DataFolder::Get().mayProceed = [](DataFolder::WriteStep) { return false; };
  return 0;
}

}  // namespace
}  // namespace ondrevo

int main(int argc, char** argv) { return ondrevo::Drive(argc, argv); }
