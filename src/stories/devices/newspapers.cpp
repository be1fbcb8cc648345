/*
 * Drops the old or the modern newspaper into view and lifts it away again. The stand sets the game
 * state and then shows the paper, and the close button reverses both. Showing and hiding move the
 * same object, so each cancels the other's motion before it starts its own.
 */
#include "stories/devices/newspapers.h"

#include <algorithm>

#include "core/game.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr Vec3 kAboveView{0, 4, 3};
constexpr Vec3 kInView{0, 0, 3};
constexpr Vec3 kPutAway{0, 4, 8};
constexpr float kMostSkew = 5;
/// The narrowest screen on which a paper is shown at its full size. On a narrower one it would reach the close button.
constexpr float kNarrowestFullAspect = 1.65F;

QVNewsPaperManager& NewsPapers() { return Scene::Get().Single<QVNewsPaperManager>(); }

}  // namespace

void QVNewsPaperManager::ShowMenu(bool isPast, bool animated) {
  UpdateNewsPaper(isPast);
  Object& papers = GetObject();
  tween::Cancel(papers);
  const Vec2 screen = Screen::Get().Size();
  // Hiding leaves the papers further off, at z 8, so each showing starts afresh from above the
  // view.
  papers.SetLocalPosition(kAboveView).SetLocalEuler(Vec3(0));
  // An aspect of 1.32 gives a scale of 0.8, and from 1.65 upwards the scale stays at 1.
  papers.SetLocalScale(Vec3(std::min(1.0F, screen.x / screen.y / kNarrowestFullAspect)));
  const float seconds = animated ? 0.5F : 0;
  tween::MoveLocal(papers, kInView, seconds).With(Ease::OutQuad);
  // The papers lie flat in their object, so the 90 turns them to face the camera. The small random
  // skew varies how each one lands.
  tween::RotateLocal(papers, {90, random::Float(-kMostSkew, kMostSkew), random::Float(-kMostSkew, kMostSkew)}, seconds);
}

void QVNewsPaperManager::HideMenu(bool animated) {
  tween::Cancel(GetObject());
  tween::MoveLocal(GetObject(), kPutAway, animated ? 0.25F : 0).With(Ease::OutQuad);
}

void QVNewsPaperManager::UpdateNewsPaper(bool isPast) {
  newsPaperOld->SetActive(isPast);
  newsPaperModern->SetActive(!isPast);
}

void QVNewsPaperStandTapped::Tapped(bool isPast) {
  SetState(State::InNewsPaper);
  NewsPapers().ShowMenu(isPast, true);
}

void QVCloseNewsPaperButtonPressed::Tapped() {
  // A scene that has set IgnoreMe keeps it, as closing would put InGame in its place.
  if (Game().gameState == State::IgnoreMe) return;
  SetState(State::InGame);
  NewsPapers().HideMenu(true);
  PlaySound(kClickSound);
}

}  // namespace ondrevo
