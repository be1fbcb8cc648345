/*
 * Fills the managers' links that are still empty with inert objects, all kept under or on one
 * object, so that code following those links finds a target. It has to run after whatever sets the
 * real targets, because a filled link is left alone. The head of StoryId::TomJess must already be
 * linked by then, since it is dereferenced here.
 */
#include "core/game.h"
#include "engine/render/effects.h"
#include "engine/scene/scene.h"
#include "stories/step_scripts.h"
#include "world/stories/stories.h"

namespace ondrevo {
namespace {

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

/// Tom and Jess's steps, so that the dinner's own steps on their head run.
struct TomAndJessSteps final : StepStartScript {
  TomAndJessSteps() : StepStartScript(StoryId::TomJess) {}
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
  for (auto* link : {&stories.leakyAirCon, &stories.NotleakyAirCon}) {
    Fill(*link, nothing.AddChild("Unbuilt"));
  }
  Fill(game.kimsPCController, nothing.Need<NoKimsComputer>());
  Fill(game.juliesPCController, nothing.Need<NoJuliesComputer>());
  for (auto* link : {&game.oilPaintEffectMainCameraKimPC, &game.oilPaintEffectMainCameraJuliePC}) {
    Fill(*link, nothing.Need<OilPaintEffect>());
  }
  Object& tomAndJess = *stories.stories.at(StoryId::TomJess)->storyHead;
  if (!tomAndJess.Get<StartScript>()) tomAndJess.Add<TomAndJessSteps>();
}

}  // namespace ondrevo
