#pragma once

#include "engine/scene/scene.h"

/// The parts of the interface, which `BuildInterface` lays on the canvas from the back to the front.
namespace ondrevo::ui {

void BuildHud(Scene& scene, Object& canvas);
void BuildTitle(Scene& scene, Object& canvas);
void BuildDemoEnd(Scene& scene, Object& canvas);
void BuildCredits(Scene& scene, Object& canvas);
void BuildOptionsPanel(Scene& scene, Object& canvas);

}  // namespace ondrevo::ui
