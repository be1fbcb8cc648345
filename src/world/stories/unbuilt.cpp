#include "core/game.h"
#include "engine/scene/scene.h"
#include "world/stories/stories.h"

namespace ondrevo {
namespace {

template <class T, class U>
void Fill(Link<T>& link, U& standIn) {
  if (!link) link = standIn;
}

}  // namespace

void StandInForUnbuiltStories(Scene& scene) {
  auto& stories = scene.Single<QVStoriesManager>();
  Object& nothing = scene.AddObject("Unbuilt");
  for (auto* link : {&stories.leakyAirCon, &stories.NotleakyAirCon}) {
    Fill(*link, nothing.AddChild("Unbuilt"));
  }
}

}  // namespace ondrevo
