#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace ondrevo {

class Animator;
struct AnimatorState;

/// Code that belongs to a state of an animator.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  /// Called each time the state is entered, also from itself. An animator has the one layer 0.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/, int /*layer*/) {}
};

struct AnimatorState {
  std::string name;
  Clip clip;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;

  template <class T>
  T& Add() {
    return static_cast<T&>(*behaviours.emplace_back(std::make_unique<T>()));
  }
};

/// A way from one state to another, taken as soon as all of its conditions hold. Empty names ask for nothing.
struct Transition {
  /// Empty for any state.
  std::string from{};
  std::string to{};
  /// A trigger that must be set, and is used up.
  std::string trigger{};
  /// A bool that must be true, and one that must be false.
  std::string when{};
  std::string unless{};
  /// Waits until the state's clip has played through once.
  bool atEnd = false;
  /// Seconds of cross-fade.
  float fade = 0.3F;
};

/// A state machine over clips, which starts in the state that was added first. While it is disabled or inactive its
/// time stands still and it leaves its objects alone, so that tweens can move them.
class Animator final : public Component {
 public:
  float speed = 1;

  /// A second state of the same name takes the place of the first.
  AnimatorState& AddState(std::string name, Clip clip = Clip());
  /// The first transition that can be taken wins.
  Animator& AddTransition(Transition transition);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// A trigger stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  /// Goes to a state, unless the animator is in it already. An unknown name is logged.
  void Play(std::string_view state, float fade = 0.3F);

  /// Empty if there are no states.
  std::string_view CurrentState() const;
  bool HasState(std::string_view name) const { return Find(name) != nullptr; }
  /// The length of a state's clip; 0 if there is no such state.
  float ClipLength(std::string_view state) const;

 private:
  struct Parameter {
    std::string name;
    bool value;
  };
  struct FadeStart {
    Object* object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void Started() override;
  void Update() override;
  AnimatorState* Find(std::string_view name) const;
  bool CanTake(const Transition& transition) const;
  void Enter(AnimatorState& state, float fade);
  void Apply();

  std::vector<std::unique_ptr<AnimatorState>> _states;
  std::vector<Transition> _transitions;
  std::vector<Parameter> _parameters;
  /// Null until the first state is entered.
  AnimatorState* _current = nullptr;
  float _time = 0;
  float _fade = 0;
  std::vector<FadeStart> _fadeStarts;
};

/// Plays one clip on demand, and lets go of its objects when the clip is over.
class AnimationPlayer final : public Component {
 public:
  explicit AnimationPlayer(Clip clip = Clip()) : clip(std::move(clip)) {}

  /// The default clip.
  Clip clip;
  /// Starts by itself when first active and enabled.
  bool playAutomatically = false;

  /// Plays the clip from its start, unless it is playing already.
  void Play();
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }

 private:
  void Started() override;
  void Update() override;

  bool _playing = false;
  float _time = 0;
};

}  // namespace ondrevo
