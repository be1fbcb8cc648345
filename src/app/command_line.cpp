/*
 * Turns the command line into a LaunchOptions and refuses values that make no sense. Options with
 * a value go through AddOption, whose callback runs a small setter; when the setter returns false,
 * the callback throws, so a bad value is reported like any other mistake in usage. An empty result
 * means that the game may start.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/launch_options.h"

namespace ondrevo {
namespace {

bool SetEdition(GameFlavour& flavour, const std::string& name) {
  using enum GameFlavour::Edition;
  static const std::map<std::string, GameFlavour::Edition> kEditions{
      {"full", Full}, {"one-level-demo", OneLevelDemo}, {"two-level-demo", TwoLevelDemo}};
  // Checked first, because at() would throw std::out_of_range, which ParseLaunchOptions does not
  // catch.
  if (!kEditions.contains(name)) return false;
  flavour.edition = kEditions.at(name);
  return true;
}

bool SetSequence(GameFlavour& flavour, const std::string& name) {
  flavour.sequence = name;
  // For a single character the string comparison is a digit range: "5" passes, "9" does not, and
  // "12" fails by its length.
  return name == "end-of-demo" || (name.size() == 1 && name >= "1" && name <= "8");
}

CLI::Option* AddOption(CLI::App& app, const ExtraOption& option) {
  // Keeps its own copy of the option, since it runs during the parse, when the temporaries passed
  // in below are gone.
  const auto take = [option](const std::string& value) {
    if (option.take(value)) return;
    throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\"", option.name, option.valueName, value));
  };
  return app.add_option_function<std::string>(option.name, take, option.help)->type_name(option.valueName);
}

}  // namespace

std::optional<int> ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options,
                                      const std::vector<ExtraOption>& extras) {
  CLI::App app("Ondrevo: twelve small stories in one building, half of it in the past.");
  app.set_version_flag("--version", "Ondrevo " ONDREVO_VERSION);
  app.add_flag("--windowed", options.windowed, "Play in a window");
  AddOption(app, {"--data-dir", "DIR", "Keep the saved game, the settings and the photographs here",
                  [&](const std::string& dir) {
                    options.dataDir = dir;
                    // An empty name would mean the default folder, so it is refused.
                    return !dir.empty();
                  }});
  AddOption(app,
            {"--platform", "windows|macos|android|iphone|ipad|switch", "Behave as on this device (default windows)",
             [&](const std::string& name) { return options.SetPlatform(name); }});
  AddOption(app, {"--edition", "full|one-level-demo|two-level-demo", "Which game to play (default full)",
                  [&](const std::string& name) { return SetEdition(options.flavour, name); }});
  CLI::Option* developer = app.add_flag("--developer", options.flavour.developer, "Unlock the debug keys and options");
  AddOption(app, {"--sequence", "1..8|end-of-demo", "Run a camera sequence once the game is in play",
                  [&](const std::string& name) { return SetSequence(options.flavour, name); }})
      ->needs(developer);
  for (const ExtraOption& extra : extras) AddOption(app, extra);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. Success derives from ParseError, so it
    // has to be caught first.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "ondrevo: {} (see --help)\n", error.what());
    return kExitBadUsage;
  }
  return std::nullopt;
}

}  // namespace ondrevo
