#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace ondrevo {

double clock::Now() { return Scheduler::Get().Now(); }
float clock::Delta() { return Scheduler::Get().Delta(); }
std::int64_t clock::FrameCount() { return Scheduler::Get().FrameCount(); }

void Scheduler::Start(Component& owner, float seconds, std::function<void()> action) {
  _routines.emplace(_now + std::max(seconds, 0.0F), Routine{&owner, _frame, std::move(action)});
}

void Scheduler::CancelTweens(const Object& owner) {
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
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) _tweens[i]->Run();
  std::erase_if(_tweens, [](const auto& tween) { return tween->_over; });
}

void Scheduler::RunRoutines() {
  auto next = _routines.begin();
  while (next != _routines.end() && next->first <= _now + kSlack) {
    if (next->second.startFrame == _frame) {
      ++next;
      continue;
    }
    const Routine routine = std::move(next->second);
    next = _routines.erase(next);
    if (routine.owner) routine.action();
  }
}

}  // namespace ondrevo
