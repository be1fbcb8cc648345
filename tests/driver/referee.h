#pragma once

#include <array>

#include "controls/block_manager.h"
#include "driver/driver.h"
#include "engine/platform/log.h"

namespace ondrevo {

/// Watches a game, frame by frame, for what must never happen, and keeps the first thing that does.
class Referee {
 public:
  explicit Referee(const Driver& driver) : _driver(driver) {}

  void Watch();
  /// The first foul, or else an error in the log, or else what is missing from a game that was played to its end.
  Outcome Verdict() const;

 private:
  void Foul(const std::string& what);

  const Driver& _driver;
  log::Recorder _log;
  Outcome _foul;
  double _lastHadControl = 0;
  std::array<double, kFloorCount> _lastInOrder{};
};

}  // namespace ondrevo
