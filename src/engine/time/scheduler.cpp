/*
 * Holds game time and runs what waits on it. `Advance` sets the time and frame number that
 * `Start`, `RunTweens` and `RunRoutines` then work with, so it must come first in a frame.
 * Routines lie in a map sorted by due time, and used map nodes are kept for reuse.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace ondrevo {

double clock::Now() { return Scheduler::Get().Now(); }
float clock::Delta() { return Scheduler::Get().Delta(); }
std::int64_t clock::FrameCount() { return Scheduler::Get().FrameCount(); }

void Scheduler::Start(Component& owner, float seconds, std::function<void()> action) {
  const double due = _now + std::max(seconds, 0.0F);
  Routine routine{&owner, _frame, std::move(action)};
  if (_spareRoutines.empty()) {
    _routines.emplace(due, std::move(routine));
    return;
  }
  auto node = std::move(_spareRoutines.back());
  _spareRoutines.pop_back();
  // A key may be changed only while its node is outside the map. Insertion then places it after
  // equal keys, which keeps ties in starting order.
  node.key() = due;
  node.mapped() = std::move(routine);
  _routines.insert(std::move(node));
}

void Scheduler::CancelTweens(const Object& owner) {
  // Only marks them; `RunTweens` erases later, so cancelling from within a running tween doesn't
  // shift the list.
  for (const auto& tween : _tweens) tween->_over |= tween->_owner == &owner;
}

bool Scheduler::HasTweens(const Object& owner) const {
  return std::ranges::any_of(_tweens, [&](const auto& tween) { return !tween->_over && tween->_owner == &owner; });
}

void Scheduler::Advance(double seconds) {
  _now += seconds;
  _delta = float(seconds);
  ++_frame;
}

void Scheduler::RunTweens() {
  // The count is taken beforehand, so a tween started by another first runs next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) _tweens[i]->Run();
  std::erase_if(_tweens, [](const auto& tween) { return tween->_over; });
}

void Scheduler::RunRoutines() {
  auto next = _routines.begin();
  while (next != _routines.end() && next->first <= _now + kSlack) {
    // A routine started in this frame waits for a later one. Otherwise an action that restarts
    // itself with no delay would keep this loop going forever.
    if (next->second.startFrame == _frame) {
      ++next;
      continue;
    }
    auto node = _routines.extract(next++);
    if (node.mapped().owner) node.mapped().action();
    // Frees what the action captured now, rather than when the spare node is next used.
    node.mapped() = {};
    if (_spareRoutines.size() < kMostSpareRoutines) _spareRoutines.push_back(std::move(node));
  }
}

}  // namespace ondrevo
