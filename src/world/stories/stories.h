#pragma once

namespace ondrevo {

class Scene;

/// The twelve stories with their heads, look-in views and windows, and every step still empty.
void BuildStoryHeads(Scene& scene);

// Each fills in the steps, scripts, handlers and photographs of a puzzle.
void StageJim(Scene& scene);
void StageLeroyAndDennis(Scene& scene);
void StageCarrie(Scene& scene);
void StageMay(Scene& scene);
void StageJohn(Scene& scene);
void StageJulieAndKim(Scene& scene);
void StageJack(Scene& scene);
void StageTomJess(Scene& scene);
void StageVera(Scene& scene);
/// After the households' own stories: it adds their last seven steps.
void StageDinner(Scene& scene);

}  // namespace ondrevo
