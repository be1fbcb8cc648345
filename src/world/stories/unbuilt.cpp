#include "core/game.h"
#include "engine/render/effects.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "stories/morning/jim_story.h"
#include "world/stories/stories.h"

namespace ondrevo {
namespace {

struct NoDevice final : Component, RestorableDoor, RestorablePowerBox {
  void LoadDoorOpened() override {}
  void OpenPowerBoxOfColorFromSave(std::string_view /*color*/) override {}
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
  for (auto* link : {&game.yellowKeyObject, &game.greenKeyObject, &stories.leakyAirCon, &stories.NotleakyAirCon}) {
    Fill(*link, nothing.AddChild("Unbuilt"));
  }
  Fill(game.yellowSmallPowerBoxManager, nothing.Need<NoDevice>());
  Fill(game.greenSmallPowerBoxManager, nothing.Need<NoDevice>());
  Fill(stories.leroyDoor, nothing.Need<NoDevice>());
  Fill(game.kimsPCController, nothing.Need<NoKimsComputer>());
  Fill(game.juliesPCController, nothing.Need<NoJuliesComputer>());
  for (auto* link :
       {&game.oilPaintEffectMainCameraSecurityCameraRoof, &game.oilPaintEffectMainCameraSecurityCameraFloor1,
        &game.oilPaintEffectMainCameraKimPC, &game.oilPaintEffectMainCameraJuliePC}) {
    Fill(*link, nothing.Need<OilPaintEffect>());
  }
  if (auto* jim = stories.stories[StoryId::Jim]->storyHead->Get<QVStory0OnStart>()) {
    nothing.Need<BoxCollider>().size = Vec3(0);
    Fill(jim->yellowKeyCollider, nothing.Need<BoxCollider>());
    Fill(jim->greenKeyCollider, nothing.Need<BoxCollider>());
  }
}

}  // namespace ondrevo
