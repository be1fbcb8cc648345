#include "stories/morning/john_father_handlers.h"

#include "stories/morning/john_motions.h"
#include "stories/morning/john_story.h"

namespace ondrevo {
namespace {

constexpr float kHeadDropsAfter = 3;

}  // namespace

void QVJohnFatherAtBarTapped::Tapped(bool tappedFromArrow) {
  if (!BarIsInThePresent()) return;
  if (Step() == FatherStep::AtBar && !tappedFatherOnce) {
    tappedFatherOnce = true;
    SetState(State::IgnoreMe);
    PlaySound(kAcceptSound);
    After(cameraTarget.Move(), [this] {
      After(kHeadDropsAfter, [this] { johnFatherDropHeadForBarPhoto->SwayJohnFather(); });
      RevealSecondHalf("5-1-1", StoryId::JohnsFather, QuestionMark::No);
    });
  } else if (Step() == FatherStep::HeadDown && !_tappedFatherTwice) {
    _tappedFatherTwice = true;
    SetState(State::IgnoreMe);
    PlaySound(kAcceptSound);
    After(tappedFromArrow ? 0 : cameraTarget.Move(), [] { Advance(StoryId::JohnsFather); });
  }
}

void QVJohnFatherOutsideTapped::Tapped() {
  if (BarIsInThePresent()) React();
}

}  // namespace ondrevo
