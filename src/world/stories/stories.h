#pragma once

namespace ondrevo {

class Scene;

/// The twelve stories with their heads, look-in views and windows, and every step still empty.
void BuildStoryHeads(Scene& scene);

// Each fills in the steps, scripts, handlers and photographs of a puzzle.
void StageJim(Scene& scene);
void StageTomJess(Scene& scene);

/// Stands in for what the managers need of stories that are not staged yet.
void StandInForUnbuiltStories(Scene& scene);

}  // namespace ondrevo
