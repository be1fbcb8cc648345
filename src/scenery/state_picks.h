#pragma once

#include <span>

#include "engine/animation/animator.h"

namespace ondrevo {

/// On entering its state, sets one of a list of triggers by chance and varies the speed a little, so that the people
/// of a crowd do not move in step.
class StatePick : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorState& state, int layer) override;

 protected:
  /// A trigger that is listed twice is twice as likely.
  explicit StatePick(std::span<const std::string_view> triggers) : _triggers(triggers) {}

  std::span<const std::string_view> _triggers;

 private:
  int _randomState = 5;
  float _randomSpeed = 1;
};

/// For a dinner guest: "1_Sitting" to "10_Explaining". Triggers left over from before are dropped.
class NewState final : public StatePick {
 public:
  NewState();
  void OnStateEnter(Animator& animator, const AnimatorState& state, int layer) override;
};

/// For somebody old, who mostly sits: "femaleLaugh", "femaleTalk", "maleLaugh", "maleTalk", "maleSit", "femaleSit".
class NewStateOld final : public StatePick {
 public:
  NewStateOld();
};

/// For somebody who sits over photographs: "idle", "shuffle", "reading", "flip".
class NewStatePhotoLook final : public StatePick {
 public:
  NewStatePhotoLook();
};

/// For somebody who stands by: "idle", "talk", "stand".
class NewStatePhotoLookStand final : public StatePick {
 public:
  NewStatePhotoLookStand();
};

/// Marks a state in which somebody talks.
class talk final : public StateBehaviour {};
/// Marks a state in which somebody waits.
class Wait final : public StateBehaviour {};

}  // namespace ondrevo
