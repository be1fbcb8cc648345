#include "stories/devices/newspapers.h"

#include "core/game.h"
#include "engine/scene/scene.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr Vec3 kAboveView{0, 4, 3};
constexpr Vec3 kInView{0, 0, 3};
constexpr Vec3 kPutAway{0, 4, 8};
constexpr float kMostSkew = 5;

QVNewsPaperManager& NewsPapers() { return Scene::Get().Single<QVNewsPaperManager>(); }

}  // namespace

void QVNewsPaperManager::ShowMenu(bool isPast, bool animated) {
  UpdateNewsPaper(isPast);
  Object& papers = GetObject();
  tween::Cancel(papers);
  papers.SetLocalPosition(kAboveView).SetLocalEuler(Vec3(0));
  const float seconds = animated ? 0.5F : 0;
  tween::MoveLocal(papers, kInView, seconds).With(Ease::OutQuad);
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
  if (Game().gameState == State::IgnoreMe) return;
  SetState(State::InGame);
  NewsPapers().HideMenu(true);
  PlaySound(kClickSound);
}

}  // namespace ondrevo
