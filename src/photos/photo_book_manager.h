#pragma once

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace ondrevo {

class Picture;
class QVDeformThis;

/// Lists what bounces on a page when it lands.
class QVPageManager final : public Component {
 public:
  std::vector<QVDeformThis*> objectsToBounce;
};

/// Turns the leaves of the photo book and keeps its arrows' pictures true.
class QVPhotoBookManager final : public Component {
 public:
  /// The spread on show, made of the pages 2 * currentPage and the next.
  int currentPage = 0;
  float pageAnimationDuration = 0;
  /// How many pages are open to the player.
  int numberOfActivePages = 0;
  std::vector<Object*> pageObjects;
  Link<Picture> bookLeftButton;
  Link<Picture> bookRightButton;
  Sprite leftArrowImage;
  Sprite rightArrowImage;
  Sprite lockArrowImage;
  Sprite emptyArrowImage;

  /// One turn, or a wobble at the end of the open pages. `withDelay` holds input back for twice as long.
  void NextPage(bool withDelay);
  void PreviousPage(bool withDelay);
  /// One turn that takes no time and leaves the game state alone.
  void NextPageFromSave();
  void UpdatePageNumber(int thisPage);
  void RefreshLeftRightArrows();

 private:
  void Started() override;

  Object* Page(int index) const;
  void UpdatePagesNow();
  void TurnLeaf(int direction, float seconds);
  void Turn(int direction, bool withDelay);
  void Wobble(int page, float degrees);
  /// Holds input and further turns back for that long.
  void PageAnimationOver(float delay);
  void BouncePagesAfterDelay(Object* page, float delay);

  bool _animating = false;
};

}  // namespace ondrevo
