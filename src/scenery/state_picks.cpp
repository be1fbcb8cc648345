/*
 * Holds the trigger lists and the draw that picks from them on entering a state. Each subclass
 * only hands its list to the shared base, except one that clears its triggers first.
 */
#include "scenery/state_picks.h"

#include "engine/time/random.h"

namespace ondrevo {
namespace {

constexpr std::string_view kGuestTriggers[] = {"1_Sitting",  "2_DoubleHands", "3_SingleHand", "4_Laughing",
                                               "5_Agreeing", "6_Watching",    "7_Nodding",    "8_PointingBeside",
                                               "9_Wave",     "10_Explaining"};
// "femaleSit" fills 9 of the 14 places, so it comes up about 64 times in 100.
constexpr std::string_view kOldTriggers[] = {"femaleLaugh", "femaleTalk", "maleLaugh", "maleTalk",  "maleSit",
                                             "femaleSit",   "femaleSit",  "femaleSit", "femaleSit", "femaleSit",
                                             "femaleSit",   "femaleSit",  "femaleSit", "femaleSit"};
constexpr std::string_view kPhotoLookTriggers[] = {"idle", "shuffle", "reading", "flip"};
constexpr std::string_view kStandingTriggers[] = {"idle", "talk", "stand"};

}  // namespace

void StatePick::OnStateEnter(Animator& animator, const AnimatorState& /*state*/, int /*layer*/) {
  constexpr float kSpeedVariety = 0.1F;
  _randomState = random::Int(0, int(_triggers.size()));
  animator.SetTrigger(_triggers[size_t(_randomState)]);
  _randomSpeed = random::Float(1 - kSpeedVariety, 1 + kSpeedVariety);
  // The speed lies between 0.9 and 1.1 and belongs to the whole animator; nothing here puts it
  // back on leaving the state.
  animator.speed = _randomSpeed;
}

// The base keeps a span and no copy, so the lists must outlive it, as these constants do.
NewState::NewState() : StatePick(kGuestTriggers) {}
NewStateOld::NewStateOld() : StatePick(kOldTriggers) {}
NewStatePhotoLook::NewStatePhotoLook() : StatePick(kPhotoLookTriggers) {}
NewStatePhotoLookStand::NewStatePhotoLookStand() : StatePick(kStandingTriggers) {}

void NewState::OnStateEnter(Animator& animator, const AnimatorState& state, int layer) {
  // Clearing must come before the draw, or it would wipe out the trigger just set.
  for (const std::string_view trigger : _triggers) animator.ResetTrigger(trigger);
  StatePick::OnStateEnter(animator, state, layer);
}

}  // namespace ondrevo
