/*
 * Turns a figure's animator into a loop of small acted states that follow one another by chance.
 * `Mingle` gives an existing figure an idle pose, a state for each listed action and the
 * transitions between them, and hands the same figure back for chaining. The lists differ in their
 * motions and in the `Pick` that goes with them. The names in a list have to be the triggers that
 * its `Pick` sets, since a name is both state and trigger.
 */
#include "world/people/company.h"

#include "scenery/state_picks.h"

namespace ondrevo {
namespace {

struct Action {
  const char* trigger;
  Motion motion;
};

/// Gives each action a state named after its trigger. On entering any of them a `Pick` sets the trigger of the next.
template <class Pick>
Figure& Mingle(Figure& figure, const std::vector<Action>& actions) {
  constexpr float kShortestAction = 3;
  constexpr float kFade = 0.6F;
  figure.Idle(actions.front().motion);
  float seconds = kShortestAction;
  for (const auto& [trigger, motion] : actions) {
    figure.animator.AddState(trigger, figure.Perform(motion, seconds)).template Add<Pick>();
    // With no `from`, an action can follow any other. Its trigger is already set when the state
    // before it is entered, so `atEnd` holds the change back until that clip is over; without it
    // actions would be cut off as they begin.
    figure.animator.AddTransition({.to = trigger, .trigger = trigger, .atEnd = true, .fade = kFade});
    // Lengths grow along the list: the ten dinner actions last 3.0, 3.2 and so on up to 4.8
    // seconds.
    seconds += 0.2F;
  }
  // "Idle" has no `Pick` to set a first trigger, so this untriggered transition starts the chain.
  // It fades between two states that show the same motion.
  figure.animator.AddTransition({.from = "Idle", .to = actions.front().trigger, .fade = kFade});
  return figure;
}

/// At table, an idle hand lies on the cloth.
Motion AtTable(const Motion& upper) {
  return upper.On(motion::SitAtTable()).With([](Pose& pose) { pose.Spine(-8); });
}

}  // namespace

Figure& AnimateAsDinnerGuest(Figure& figure) {
  using namespace motion;
  return Mingle<NewState>(figure, {{"1_Sitting", SitAtTable()},
                                   {"2_DoubleHands", AtTable(Clap())},
                                   {"3_SingleHand", AtTable(Toast())},
                                   {"4_Laughing", AtTable(Laugh())},
                                   {"5_Agreeing", AtTable(Nod().Looking(30))},
                                   {"6_Watching", Eat()},
                                   {"7_Nodding", AtTable(Nod().Looking(-30))},
                                   {"8_PointingBeside", AtTable(Point(35, 5))},
                                   {"9_Wave", AtTable(Wave())},
                                   {"10_Explaining", AtTable(Explain())}});
}

Figure& AnimateAsQuietGuest(Figure& figure) {
  using namespace motion;
  return Mingle<NewStateOld>(figure, {{"femaleSit", Sit()},
                                      {"femaleLaugh", Laugh().Sitting()},
                                      {"femaleTalk", Talk().Sitting().Looking(25)},
                                      {"maleSit", ArmsFolded().Sitting()},
                                      {"maleLaugh", Laugh().Mirrored().Sitting()},
                                      {"maleTalk", Explain().Sitting().Looking(-25)}});
}

Figure& AnimateLookingAtPhotos(Figure& figure) {
  using namespace motion;
  const Motion looking = LookAtPhoto().Sitting();
  return Mingle<NewStatePhotoLook>(figure, {{"idle", looking},
                                            {"shuffle", looking.Looking(35, -20)},
                                            {"reading", looking.With([](Pose& pose) { pose.Spine(12); })},
                                            {"flip", Read().Faster(2.8F).Sitting().Holding(Prop::Photo)}});
}

Figure& AnimateStandingByPhotos(Figure& figure) {
  using namespace motion;
  return Mingle<NewStatePhotoLookStand>(
      figure, {{"idle", HandsBehindBack().Looking(0, 25)}, {"talk", Talk().Looking(0, 15)}, {"stand", Listen()}});
}

}  // namespace ondrevo
