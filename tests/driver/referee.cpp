/*
 * Judges a game while it runs and once it is over. Watch notes when the player last had control
 * and when each floor was last in order, and calls a foul when such a time lies too far back.
 * Verdict puts a foul first, then a logged error, then an unfinished story, then the photographs.
 */
#include "driver/referee.h"

#include <fmt/ranges.h>

#include "core/game.h"
#include "driver/observations.h"
#include "engine/time/tween.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

/// The longest sequence is the intro, with the fade before it and the first photograph's flight after it.
constexpr double kLongestWithoutControl = 60;
constexpr double kLongestAskew = 1;

bool IsInOrder(int floor) {
  const Object& object = *Blocks().floors[size_t(floor)];
  // A floor may stand at an angle while it is held, while it is tweening or outside InGame.
  // Otherwise the angle must match exactly, such as 180 for state 2.
  const bool held = Game().isTriggerHeldDown || Game().gameState != State::InGame;
  return held || tween::IsRunning(object) || object.LocalEuler().y == 90 * float(Blocks().FloorState(floor));
}

}  // namespace

void Referee::Foul(const std::string& what) {
  // `_foul` tests true only while it is empty, so later fouls do not replace the first.
  if (_foul) _foul.why = fmt::format("{} (at {:.1f} s, steps {})", what, _driver.Time(), observe::Steps());
}

void Referee::Watch() {
  const double now = _driver.Time();
  if (Game().gameState != State::IgnoreMe) _lastHadControl = now;
  if (now - _lastHadControl > kLongestWithoutControl) Foul("the game hangs in IgnoreMe");
  for (int floor = 0; floor < kFloorCount; ++floor) {
    double& lastInOrder = _lastInOrder[size_t(floor)];
    if (IsInOrder(floor)) lastInOrder = now;
    // A short lapse is forgiven: a floor last in order at 10.0 s is a foul only after 11.0 s.
    if (now - lastInOrder > kLongestAskew) Foul(fmt::format("floor {} rests off its quarter", floor));
  }
}

Outcome Referee::Verdict() const {
  if (!_foul) return _foul;
  for (const std::string& line : _log.lines) {
    if (line.starts_with("error")) return {line};
  }
  if (!Stories().veraFinished)
    return {fmt::format("no move is left, but the game is not over (steps {})", observe::Steps())};
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    const QVPhotoManager& photo = PhotoWall().Photo(entry.name);
    if (!photo.photoIsUnlocked || !photo.photoHasBeenRevealed) return {entry.name + " is not in the book"};
    // A cached photograph has its picture among the resources, and any other must have been saved
    // to the data folder.
    const bool hasPicture = entry.isCached ? resources::Locate("Textures/Photos/" + entry.name + ".png").has_value()
                                           : DataFolder::Get().Contains(entry.name + ".png");
    if (!hasPicture) return {entry.name + " has no picture"};
  }
  return {};
}

}  // namespace ondrevo
