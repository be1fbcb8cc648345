/*
 * Turns a book of two-page spreads by swinging both pages of a leaf together while the pages
 * beneath are shown or hidden partway. NextPage and PreviousPage go through Turn or Wobble to
 * PageAnimationOver, which blocks further turns through _animating and, when its timer ends, lets
 * UpdatePagesNow set the pages from currentPage. TurnLeaf changes currentPage at once, so the
 * arrows already match the coming spread while the leaf still moves.
 */
#include "photos/photo_book_manager.h"

#include <algorithm>

#include "core/game.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "photos/photo_wall_manager.h"
#include "scenery/deform_this.h"

namespace ondrevo {
namespace {

constexpr int kForwards = 1;
constexpr int kBackwards = -1;
constexpr float kWobbleAngle = 20;

}  // namespace

void QVPhotoBookManager::Started() {
  numberOfActivePages = int(pageObjects.size());
  UpdatePagesNow();
}

Object* QVPhotoBookManager::Page(int index) const {
  return index >= 0 && index < int(pageObjects.size()) ? pageObjects[index] : nullptr;
}

void QVPhotoBookManager::UpdatePagesNow() {
  // Pages from numberOfActivePages on are left as they are. Spread 2 shows pages 4 and 5, since
  // both give 2 when halved.
  for (int i = 0; i < numberOfActivePages && Page(i); ++i) {
    const bool isShown = i / 2 == currentPage;
    Page(i)->SetActive(isShown);
    if (isShown) Page(i)->SetLocalEuler({});
  }
}

void QVPhotoBookManager::UpdatePageNumber(int thisPage) {
  currentPage = thisPage;
  UpdatePagesNow();
  PhotoWall().UpdateHomePositions();
}

void QVPhotoBookManager::NextPage(bool withDelay) {
  // With 6 open pages the last spread is 2. With none it is -1, so the test below fails and
  // nothing moves.
  const int lastSpread = numberOfActivePages / 2 - 1;
  if (!_animating && currentPage <= lastSpread)
    currentPage < lastSpread ? Turn(kForwards, withDelay) : Wobble(numberOfActivePages - 1, kWobbleAngle);
  RefreshLeftRightArrows();
}

void QVPhotoBookManager::PreviousPage(bool withDelay) {
  if (!_animating) currentPage > 0 ? Turn(kBackwards, withDelay) : Wobble(0, -kWobbleAngle);
  RefreshLeftRightArrows();
}

void QVPhotoBookManager::NextPageFromSave() {
  TurnLeaf(kForwards, 0);
  After(0, [this] {
    UpdatePageNumber(currentPage);
    RefreshLeftRightArrows();
  });
}

void QVPhotoBookManager::Turn(int direction, bool withDelay) {
  TurnLeaf(direction, pageAnimationDuration);
  PageAnimationOver(pageAnimationDuration * (withDelay ? 2.F : 1.F));
}

// A leaf is two pages back to back: one of the spread that goes, and one of the spread that comes.
void QVPhotoBookManager::TurnLeaf(int direction, float seconds) {
  // Forwards from spread 2, page 5 lifts with page 6 on its back, page 4 is covered and page 7
  // uncovered. Backwards from there, page 4 lifts with page 3 on its back, page 5 is covered and
  // page 2 uncovered.
  const int liftedSide = direction == kForwards ? 1 : 0;
  const int oldSpread = 2 * currentPage;
  currentPage += direction;
  const int newSpread = 2 * currentPage;
  const float halfTurn = 180.F * float(direction);

  if (Object* covered = Page(oldSpread + 1 - liftedSide))
    After(0.75F * seconds, [covered] { covered->SetActive(false); });
  if (Object* front = Page(oldSpread + liftedSide)) tween::TurnLocal(*front, kUp, halfTurn, seconds);
  if (Object* back = Page(newSpread + 1 - liftedSide)) {
    // The back starts at 180 degrees, and the half turn brings it to 360 or 0, which is flat
    // either way.
    back->SetLocalEuler({0, 180, 0}).SetActive(true);
    tween::TurnLocal(*back, kUp, halfTurn, seconds);
    if (seconds > 0) BouncePagesAfterDelay(back, seconds);
  }
  if (Object* uncovered = Page(newSpread + liftedSide))
    After(0.25F * seconds, [uncovered] { uncovered->SetActive(true); });
}

void QVPhotoBookManager::Wobble(int page, float degrees) {
  constexpr float kSecondsEachWay = 0.25F;
  tween::TurnLocal(*Page(page), kUp, degrees, kSecondsEachWay);
  tween::TurnLocal(*Page(page), kUp, -degrees, kSecondsEachWay).Delay(kSecondsEachWay);
  BouncePagesAfterDelay(Page(page), pageAnimationDuration);
  PageAnimationOver(2 * kSecondsEachWay);
}

void QVPhotoBookManager::PageAnimationOver(float delay) {
  Game().gameState = State::IgnoreMe;
  _animating = true;
  After(delay, [this] {
    _animating = false;
    UpdatePageNumber(currentPage);
    PhotoWall().ReturnToTheBookState();
  });
}

void QVPhotoBookManager::BouncePagesAfterDelay(Object* page, float delay) {
  After(delay,
        [page] { std::ranges::for_each(page->Get<QVPageManager>()->objectsToBounce, &QVDeformThis::BounceAtCenter); });
}

void QVPhotoBookManager::RefreshLeftRightArrows() {
  // The last open spread shows a lock while the book has more pages than are open, and a blank
  // once they all are.
  const Sprite& atTheEnd = numberOfActivePages == int(pageObjects.size()) ? emptyArrowImage : lockArrowImage;
  bookLeftButton->sprite = currentPage == 0 ? emptyArrowImage : leftArrowImage;
  bookRightButton->sprite = currentPage + 1 == numberOfActivePages / 2 ? atTheEnd : rightArrowImage;
}

}  // namespace ondrevo
