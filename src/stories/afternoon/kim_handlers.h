#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

/// Young Kim outside the bar, whose tap gives the same photograph as young Julie's.
class QVKimYoungTapped final : public StoryHandler, public TapHandler {
 public:
  QVKimYoungTapped() : StoryHandler(StoryId::Kim) {}

  void Tapped() override;
};

/// Kim, her husband or their kid at home in the present. Once the flat stands under the roof's access, any of them
/// takes the family up for Kim's photograph.
class KimAtHome : public StoryHandler, public TapHandler {
 public:
  void Tapped() override;

 protected:
  KimAtHome(Click click) : StoryHandler(StoryId::Kim), _click(click) {}

 private:
  void GoUpToTheRoof();

  Click _click;
};

struct QVKimInsidePresentTapped final : KimAtHome {
  QVKimInsidePresentTapped() : KimAtHome(Click::Never) {}
};
struct QVKimHusbandInsidePresentTapped final : KimAtHome {
  QVKimHusbandInsidePresentTapped() : KimAtHome(Click::UnlessBusy) {}
};
struct QVKimKidInsidePresentTapped final : KimAtHome {
  QVKimKidInsidePresentTapped() : KimAtHome(Click::Never) {}
};

struct QVKimKidInsidePastTapped final : Reacting<StoryId::Kim> {};
struct QVKimRoofPresentTapped final : Reacting<StoryId::Kim, Click::UnlessBusy> {};
struct QVKimKidRoofPresentTapped final : Reacting<StoryId::Kim> {};
struct QVKimHusbandRoofPresentTapped final : Reacting<StoryId::Kim> {};
struct QVKimPresentDoneTapped final : Reacting<StoryId::Kim, Click::UnlessBusy> {};

/// Kim outside in the present, who walks across the years to young Julie once the bar's past faces her.
class QVKimOutsidePresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVKimOutsidePresentTapped() : StoryHandler(StoryId::Kim) {}

  /// Takes the bool "Walking".
  Link<Animator> idleAnimator4;
  Link<Animator> idleAnimator5PastJulie;
  float reuniteWalkDuration = 3;
  Link<Object> reuniteKimPresentObject;
  Vec3 reuniteKimPresentHome{0};
  Vec3 reuniteKimPresentTarget{0};
  Link<Object> photoCamera;
  Vec3 photoCameraStart{0};
  Vec3 photoCameraStartRotation{0};
  Vec3 photoCameraTarget{0};
  Vec3 photoCameraTargetRotation{0};
  Link<Object> julieNeckObject;
  Vec3 julieNeckTarget{0};
  Link<Object> juliePresentObject;
  Link<Object> juliePresentSneakyObject;

  void Tapped() override;
  /// Where everything stands before the reunion.
  void SetUp();

 private:
  void Reunite();
};

}  // namespace ondrevo
