#pragma once

#include "world/kit/shapes.h"

/// A handyman's things.
namespace ondrevo::props {

/// 1.9 by 0.65, with its top at `kCounterHeight` and a vice at its +x end.
Model Workbench();
/// For a wall. Tools that are gone leave their outlines.
Model ToolBoard(bool complete);
Model Toolbox(Color color = palette::Red);
/// 0.6 high.
Model Sawhorse();
/// Leaning against a wall.
Model Planks();
Model Stepladder(Color color = palette::Pine);
Model Birdhouse(Color roof = palette::Red);
/// Faces +x.
Model Bicycle(Color color = palette::Teal);

}  // namespace ondrevo::props
