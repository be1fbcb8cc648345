#pragma once

#include "world/kit/shapes.h"
#include "world/props/pictures.h"

/// A painter's things.
namespace ondrevo::props {

Model StretchedCanvas(Motif motif, Vec2 size = {0.6F, 0.75F});
/// With `canvas` on its ledge.
Model Easel(const Model& canvas = {});
/// Leaning against a wall, with `front` outermost.
Model CanvasStack(Motif front);
Model BrushJar();
Model PaintTins();
Model PaintSplashes(int seed = 0);
Model PlasterBust();

}  // namespace ondrevo::props
