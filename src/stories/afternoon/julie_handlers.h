#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

class QVPointHandAndArm;

/// Young Julie outside the bar: she gives the two photographs of the girls, and after them only shakes her head, until
/// she has been found again and nods.
class QVJulieYoungTapped final : public StoryHandler, public TapHandler {
 public:
  QVJulieYoungTapped() : StoryHandler(StoryId::Julie) {}

  void Tapped() override;
};

/// Julie's present flat, at the step at which she and her mother are first seen there.
class QVJulieWindowPresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVJulieWindowPresentTapped() : StoryHandler(StoryId::Julie) {}

  Link<Object> julieObject;
  Link<Object> julieMomObject;
  Vec3 julieObjectHome{0};
  Vec3 julieMomObjectHome{0};
  Vec3 julieObjectTarget{0};
  Vec3 julieMomObjectTarget{0};
  float julieMomMoveDuration = 2;

  void Tapped() override;
  /// Puts the two back where the scene starts.
  void SendHome();
};

/// Julie's mother in the past, who frees herself after the shorter of her gesture and her first head shake.
class QVJulieMomInsidePastTapped final : public StoryHandler, public TapHandler {
 public:
  QVJulieMomInsidePastTapped() : StoryHandler(StoryId::Julie) {}

  void Tapped() override;

 private:
  bool _busy = false;
};

/// Julie's mother in the present, by her rocking chair.
class QVJulieMomInsidePresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVJulieMomInsidePresentTapped() : StoryHandler(StoryId::Julie) {}

  void Tapped() override;

 private:
  bool _busy = false;
};

/// Julie or her mother outside, waiting beside Kim: they point at young Julie once she is in view, and nod at the end.
class JulieOutsideHandler : public StoryHandler, public TapHandler {
 public:
  Link<QVPointHandAndArm> pointArmAnimation5;

  void Tapped() override;

 protected:
  JulieOutsideHandler(Click click) : StoryHandler(StoryId::Julie), _click(click) {}

 private:
  Click _click;
  bool _pointing = false;
};

struct QVJulieOutsidePresentTapped final : JulieOutsideHandler {
  QVJulieOutsidePresentTapped() : JulieOutsideHandler(Click::Never) {}
};

struct QVJulieMomOutsidePresentTapped final : JulieOutsideHandler {
  QVJulieMomOutsidePresentTapped() : JulieOutsideHandler(Click::Always) {}
};

struct QVJuliePresentDoneTapped final : Reacting<StoryId::Julie> {};
struct QVJulieMomPresentDoneTapped final : Reacting<StoryId::Julie, Click::UnlessBusy> {};

}  // namespace ondrevo
