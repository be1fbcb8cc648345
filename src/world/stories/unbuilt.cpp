#include "core/game.h"
#include "engine/render/effects.h"
#include "engine/scene/scene.h"
#include "world/stories/stories.h"

namespace ondrevo {
namespace {

struct NoDevice final : Component, RestorableDoor {
  void LoadDoorOpened() override {}
};

struct NoKimsComputer final : Component, KimsComputer {
  void FacebookIconTapped() override {}
  void CloseFacebookIconTapped() override {}
  void KeypadTapped(int /*digit*/) override {}
  void KeypadClearTapped() override {}
  void KeypadEnterTapped() override {}
  void FacebookPostPhotoTapped() override {}
};

struct NoJuliesComputer final : Component, JuliesComputer {
  void FacebookIconTapped() override {}
  void CloseFacebookIconTapped() override {}
};

template <class T, class U>
void Fill(Link<T>& link, U& standIn) {
  if (!link) link = standIn;
}

}  // namespace

void StandInForUnbuiltStories(Scene& scene) {
  auto& game = scene.Single<QVGameManager>();
  auto& stories = scene.Single<QVStoriesManager>();
  Object& nothing = scene.AddObject("Unbuilt");
  Fill(stories.leroyDoor, nothing.Need<NoDevice>());
  Fill(game.kimsPCController, nothing.Need<NoKimsComputer>());
  Fill(game.juliesPCController, nothing.Need<NoJuliesComputer>());
  for (auto* link : {&game.oilPaintEffectMainCameraKimPC, &game.oilPaintEffectMainCameraJuliePC}) {
    Fill(*link, nothing.Need<OilPaintEffect>());
  }
}

}  // namespace ondrevo
