/*
 * Runs a state machine over clips, and a simpler player for a single clip. An update advances the
 * time, looks for the first transition whose conditions hold, and then poses the objects through
 * the current state's clip. Entering a state resets the time and notes the poses from which the
 * cross-fade starts, so it has to happen before the new clip is applied. Triggers and bools share
 * one parameter list.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/log.h"
#include "engine/time/clock.h"

namespace ondrevo {

AnimatorState& Animator::AddState(std::string name, Clip clip) {
  AnimatorState* state = Find(name);
  // States are held by pointer, so references to them and `_current` stay valid while the list
  // grows. A repeated name overwrites the state in place, which keeps its address too.
  if (!state) state = _states.emplace_back(std::make_unique<AnimatorState>()).get();
  *state = {std::move(name), std::move(clip), {}};
  return *state;
}

Animator& Animator::AddTransition(Transition transition) {
  _transitions.push_back(std::move(transition));
  return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
  const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
  if (parameter == _parameters.end()) {
    _parameters.push_back({std::string(name), value});
  } else {
    parameter->value = value;
  }
}

bool Animator::GetBool(std::string_view name) const {
  const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
  return parameter != _parameters.end() && parameter->value;
}

void Animator::Play(std::string_view state, float fade) {
  AnimatorState* next = Find(state);
  if (!next) {
    log::Error("The animator of {} has no state {}", GetObject().name, state);
  } else if (next != _current) {
    Enter(*next, fade);
  }
}

std::string_view Animator::CurrentState() const {
  if (_states.empty()) return {};
  // Before anything is entered this names the first state, the one that `Started` is going to
  // enter.
  return (_current ? _current : _states.front().get())->name;
}

float Animator::ClipLength(std::string_view state) const {
  const AnimatorState* found = Find(state);
  return found ? found->clip.Length() : 0;
}

AnimatorState* Animator::Find(std::string_view name) const {
  const auto state = std::ranges::find(_states, name, &AnimatorState::name);
  return state == _states.end() ? nullptr : state->get();
}

void Animator::Started() {
  if (_states.empty()) return;
  // A `Play` that came before the start has already chosen a state, which must not be overridden.
  if (!_current) Enter(*_states.front(), 0);
  Apply();
}

void Animator::Update() {
  // Reached when the start found no states. The first state added later is then entered here.
  if (!_current) return Started();
  _time += clock::Delta() * speed;
  const auto way = std::ranges::find_if(_transitions, [this](const Transition& t) { return CanTake(t); });
  if (way != _transitions.end()) {
    // The trigger is used up before `Enter`, so a behaviour that sets it again during
    // `OnStateEnter` does not lose it.
    if (!way->trigger.empty()) ResetTrigger(way->trigger);
    Apply();  // A state that is left at its end must have shown its last key.
    Enter(*Find(way->to), way->fade);
  }
  Apply();
}

bool Animator::CanTake(const Transition& transition) const {
  if (!transition.from.empty() && transition.from != _current->name) return false;
  // `_time` is not wrapped for looping clips, so it tells whether one round is over. With a length
  // of 2 s, 1.9 fails and 2.0 passes.
  if (transition.atEnd && _time < _current->clip.Length()) return false;
  if (!transition.when.empty() && !GetBool(transition.when)) return false;
  if (!transition.unless.empty() && GetBool(transition.unless)) return false;
  // A trigger may lead back into the current state, because taking the transition clears it and so
  // the restart happens once.
  if (!transition.trigger.empty()) return GetBool(transition.trigger) && HasState(transition.to);
  // A bool that stays true must not restart its state on every frame.
  return (transition.atEnd || transition.to != _current->name) && HasState(transition.to);
}

void Animator::Enter(AnimatorState& state, float fade) {
  _current = &state;
  _time = 0;
  _fade = fade;
  _fadeStarts.clear();
  if (fade > 0) {
    // Just the objects that the new clip moves are noted. What `Show` and `Value` tracks do is not
    // faded.
    for (Object* object : state.clip.Moved()) {
      _fadeStarts.push_back({object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
    }
  }
  for (const auto& behaviour : state.behaviours) behaviour->OnStateEnter(*this, state, 0);
}

void Animator::Apply() {
  // The clip writes its full pose first, and the fade then pulls it back towards the start. With a
  // fade of 0.3 s and a time of 0.15 s the ease is asked for 0.5. A property that the clip leaves
  // alone is mixed with itself and so keeps its value.
  _current->clip.Apply(_time);
  // This also keeps a fade of 0 away from the division below.
  if (_time >= _fade) return;
  const float share = Eased(Ease::InOutSine, _time / _fade);
  for (const FadeStart& start : _fadeStarts) {
    Object& object = *start.object;
    object.SetLocalPosition(glm::mix(start.position, object.LocalPosition(), share));
    object.SetLocalScale(glm::mix(start.scale, object.LocalScale(), share));
    if (start.rotation != object.LocalRotation()) {
      object.SetLocalRotation(glm::slerp(start.rotation, object.LocalRotation(), share));
    }
  }
}

void AnimationPlayer::Play() {
  if (_playing) return;
  _playing = true;
  _time = 0;
  clip.Apply(0);
}

void AnimationPlayer::Started() {
  if (playAutomatically) Play();
}

void AnimationPlayer::Update() {
  if (!_playing) return;
  _time += clock::Delta();
  // The update that passes the end still applies the last pose. With a length of 1 s and a time of
  // 1.02 s the clip is applied at 1, and later updates leave the objects alone.
  _playing = clip.Loops() || _time < clip.Length();
  clip.Apply(_playing ? _time : clip.Length());
}

}  // namespace ondrevo
