#pragma once

#include <map>
#include <vector>

#include "engine/service.h"
#include "engine/time/tween.h"

namespace ondrevo {

/// The scene's clock, with its waiting routines and running tweens. Game code uses it through `Component::After`,
/// `tween::` and `clock::`.
class Scheduler : public Service<Scheduler> {
 public:
  /// Sixty steps of 1/60 s must count as a second, whichever way they round.
  static constexpr double kSlack = 1e-5;

  double Now() const { return _now; }
  float Delta() const { return _delta; }
  std::int64_t FrameCount() const { return _frame; }

  void Start(Component& owner, float seconds, std::function<void()> action);
  Tween& Start(std::unique_ptr<Tween> tween) { return *_tweens.emplace_back(std::move(tween)); }
  void CancelTweens(const Object& owner);
  bool HasTweens(const Object& owner) const;

  void Advance(double seconds);
  /// In the order they were started, so of two on one property the later one wins.
  void RunTweens();
  /// By due time, ties in the order they were started.
  void RunRoutines();

 private:
  struct Routine {
    Ref<Component> owner;
    std::int64_t startFrame;
    std::function<void()> action;
  };

  double _now = 0;
  float _delta = 0;
  std::int64_t _frame = 0;
  std::multimap<double, Routine> _routines;
  /// Routines that have run leave their places here for the next ones, so that a routine that starts itself again
  /// every second allocates nothing.
  static constexpr size_t kMostSpareRoutines = 64;
  std::vector<std::multimap<double, Routine>::node_type> _spareRoutines;
  std::vector<std::unique_ptr<Tween>> _tweens;
};

}  // namespace ondrevo
