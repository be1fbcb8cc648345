/*
 * Turns a line of text into one call on the Driver, and the standing of the game into a line of
 * JSON. RunCommand finds the first word in a table, whose reader takes the other words from
 * Arguments and builds a Deed, a call with its values bound. Nothing stops at the word that is
 * wrong: the failure stays in the Arguments' stream and is looked at once, before the deed runs.
 * Answer is separate, and can report the game whether or not a command has run.
 */
#include "driver/commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/observations.h"
#include "engine/audio/audio.h"
#include "engine/platform/log.h"

namespace ondrevo {
namespace {

// Game time in seconds, one day. At 60 frames a second that is 5,184,000 steps.
constexpr float kLongestWait = 86400;
constexpr float kLargestNumber = 1e6F;

/// The words after a command. Reading one that is missing or wrong spoils them all.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : _words(line) {}

  std::string Word() {
    std::string word;
    _words >> word;
    return word;
  }
  /// The rest of the line.
  std::string Name() {
    // A missing name makes getline fail, which spoils the line. If nothing but blanks is left,
    // find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    std::string name;
    std::getline(_words >> std::ws, name);
    return name.substr(0, name.find_last_not_of(" \t\r") + 1);
  }
  // The word must be used up: "1.5x" leaves `end` at the x and fails. NaN fails both comparisons.
  // An empty word would pass as 0 here, but Word has by then already set the fail bit. A bad
  // number is returned as 0, so that the reader can carry on.
  float Number(float min = -kLargestNumber, float max = kLargestNumber) {
    const std::string word = Word();
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    return Check(*end == '\0' && number >= min && number <= max) ? number : 0;
  }
  // The limits of Number keep the value well inside an int, and small enough for a float to hold
  // whole numbers exactly. 2.5 spoils the line, though 2 is still returned.
  int Whole() {
    const float number = Number();
    Check(number == std::floor(number));
    return int(number);
  }
  /// Written from the top left.
  Vec2 Point() {
    // The game counts y from the bottom, so on a screen 720 high "10 20" becomes (10, 700).
    const float x = Number();
    return {x, float(Screen::Get().Height()) - Number()};
  }
  template <class T>
  T Known(std::optional<T> value) {
    // A reader gets a default T for a name that is not known. It may bind that value into a deed,
    // because the deed is then not run.
    Check(value.has_value());
    return value.value_or(T{});
  }
  template <class T>
  T OneOf(const std::map<std::string, T>& choices) {
    const auto found = choices.find(Word());
    return Check(found != choices.end()) ? found->second : T{};
  }

  // The test of eof() comes first because skipping blanks on a stream that has already reached its
  // end can set the fail bit, and would spoil a good line such as "wait 5", whose last word ran up
  // to the end.
  bool AtEnd() { return _words.eof() || (_words >> std::ws).eof(); }
  bool AllGood() { return !_words.fail() && AtEnd(); }

 private:
  // Nothing here clears the fail bit, so after one bad word the later ones read as empty.
  bool Check(bool good) {
    if (!good) _words.setstate(std::ios::failbit);
    return good;
  }

  std::istringstream _words;
};

std::optional<GameState> StateNamed(std::string_view name) {
  for (int state = 0; state < kGameStateCount; ++state) {
    if (NameOf(GameState(state)) == name) return GameState(state);
  }
  return std::nullopt;
}

/// "a" is the pad's button and "A" the key.
std::optional<Control> ControlNamed(const std::string& name) {
  // The cast is needed because islower is undefined for negative chars. A lower-case name that is
  // no pad button is still tried as a key.
  const bool lowerCase = !name.empty() && std::islower(static_cast<unsigned char>(name.front())) != 0;
  const std::optional<Control> pad = lowerCase ? PadControlNamed(name) : std::nullopt;
  return pad ? pad : KeyNamed(name);
}

Control MouseButton(Arguments& a) {
  return a.OneOf<Control>({{"left", Control::LeftMouse}, {"right", Control::RightMouse}});
}

/// A command that has been read and not yet run.
using Deed = std::function<Outcome(Driver&)>;

// The values are copied into the deed, since it runs after the reader has returned. For `press`
// and `tap` that means the deed owns the std::string that the Driver's string_view looks into. A
// void method counts as a success.
template <class Result, class... Parameters, class... Values>
Deed Call(Result (Driver::*method)(Parameters...), Values... values) {
  return [=](Driver& driver) {
    if constexpr (std::is_void_v<Result>) {
      (driver.*method)(values...);
      return Outcome{};
    } else {
      return (driver.*method)(values...);
    }
  };
}

Deed ReadUntil(Arguments& a) {
  const GameState state = a.Known(StateNamed(a.Word()));
  // Without a second word the wait is kPatience, 120 s. Until is overloaded, so its address cannot
  // be handed to Call, and a lambda makes the call instead.
  const float seconds = a.AtEnd() ? Driver::kPatience : a.Number(0, kLongestWait);
  return [=](Driver& driver) { return driver.Until(state, seconds); };
}

// The sign alone counts: 3 sends one WheelUp of strength 1, -3 one WheelDown of strength 1, and 0
// a WheelDown of strength 0.
Deed ReadWheel(Arguments& a) {
  const int notches = a.Whole();
  return Call(&Driver::Send,
              ControlEvent{notches > 0 ? Control::WheelUp : Control::WheelDown, notches == 0 ? 0.0F : 1.0F});
}

Deed ReadFinger(Arguments& a) {
  using enum FingerEvent::Kind;
  const int id = a.Whole();
  const auto kind = a.OneOf<FingerEvent::Kind>({{"down", Down}, {"move", Move}, {"up", Up}});
  return Call(&Driver::Finger, id, kind, a.Point());
}

/// Like the screen's points, and like a pad's own axes, y is counted downwards.
Deed ReadStick(Arguments& a) {
  const auto stick = a.OneOf<Stick>({{"left", Stick::Left}, {"right", Stick::Right}});
  const float x = a.Number(-1, 1);
  // "left 0 1" tilts the left stick to (0, -1). Reading x in a statement of its own fixes the
  // order, which C++ leaves open between the arguments of a call.
  return Call(&Driver::Tilt, stick, Vec2(x, -a.Number(-1, 1)));
}

Deed ReadLook(Arguments& a) {
  const float height = a.Number();
  return Call(&Driver::Look, height, a.Number());
}

Deed ReadTurn(Arguments& a) {
  const int floor = a.Whole();
  return Call(&Driver::Turn, floor, a.Whole());
}

// `read` runs before the line is known to be good, so it must leave the game alone and put what it
// would do into the deed. `usage` lists the words after the name.
struct Command {
  std::string_view usage;
  Deed (*read)(Arguments&);
};

const std::map<std::string, Command>& Commands() {
  // `status` waits 0 s, which steps no frame, so the answer that follows is all it yields.
  static const std::map<std::string, Command> kCommands{
      {"wait", {"S", [](Arguments& a) { return Call(&Driver::Wait, a.Number(0, kLongestWait)); }}},
      {"until", {"STATE [S]", ReadUntil}},
      {"move", {"X Y", [](Arguments& a) { return Call(&Driver::Move, a.Point()); }}},
      {"down", {"left|right", [](Arguments& a) { return Call(&Driver::Hold, MouseButton(a)); }}},
      {"up", {"left|right", [](Arguments& a) { return Call(&Driver::Release, MouseButton(a)); }}},
      {"wheel", {"N", ReadWheel}},
      {"finger", {"ID down|move|up X Y", ReadFinger}},
      {"key", {"KEY", [](Arguments& a) { return Call(&Driver::Push, a.Known(KeyNamed(a.Name()))); }}},
      {"pad", {"BUTTON", [](Arguments& a) { return Call(&Driver::Push, a.Known(PadControlNamed(a.Name()))); }}},
      {"stick", {"left|right X Y", ReadStick}},
      {"hold", {"KEY|BUTTON", [](Arguments& a) { return Call(&Driver::Hold, a.Known(ControlNamed(a.Name()))); }}},
      {"release", {"KEY|BUTTON", [](Arguments& a) { return Call(&Driver::Release, a.Known(ControlNamed(a.Name()))); }}},
      {"press", {"WIDGET", [](Arguments& a) { return Call(&Driver::Press, a.Name()); }}},
      {"look", {"HEIGHT YAW", ReadLook}},
      {"turn", {"FLOOR STATE", ReadTurn}},
      {"tap", {"COLLIDER", [](Arguments& a) { return Call(&Driver::Tap, a.Name()); }}},
      {"shot", {"FILE", [](Arguments& a) { return Call(&Driver::Shot, a.Name()); }}},
      {"status", {"", [](Arguments&) { return Call(&Driver::Wait, 0.0F); }}},
  };
  return kCommands;
}

}  // namespace

Outcome RunCommand(Driver& driver, const std::string& line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = Commands().find(name);
  if (command == Commands().end()) return {fmt::format("unknown command \"{}\"", name)};
  const Deed deed = command->second.read(arguments);
  // "wait 5 6" leaves the 6 unread, so it gets the usage and not a wait of 5 s.
  return arguments.AllGood() ? deed(driver) : Outcome{fmt::format("usage: {} {}", name, command->second.usage)};
}

std::string Answer(const Driver& driver, const Outcome& outcome) {
  // The ordered kind keeps the keys as they are added here. "why" is there only after a failure.
  nlohmann::ordered_json answer{{"ok", bool(outcome)}};
  if (!outcome) answer["why"] = outcome.why;
  // Four decimals: one frame at 60 a second shows as 0.0167.
  answer["time"] = std::round(driver.Time() * 1e4) / 1e4;
  answer["state"] = NameOf(observe::State());
  answer["steps"] = observe::Steps();
  answer["floors"] = observe::Floors();
  answer["photos"] = observe::Photos();
  answer["widgets"] = observe::Widgets();
  answer["banner"] = observe::Banner();
  answer["colliders"] = observe::Colliders();
  answer["highlighted"] = observe::Highlighted();
  answer["sounds"] = Audio::Get().TakeStartedEffects();
  answer["errors"] = log::ErrorCount();
  // The reason may quote a line that was not UTF-8.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ondrevo
