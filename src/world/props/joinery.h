#pragma once

#include "world/kit/shapes.h"

/// The parts that many props share. A prop stands on the origin with its front towards +z; one that hangs on a wall
/// has its back at z = 0 and is centred on the origin.
namespace ondrevo::props {

inline constexpr float kSeatHeight = 0.45F;
inline constexpr float kTableHeight = 0.75F;
inline constexpr float kBedHeight = 0.5F;
inline constexpr float kCounterHeight = 0.9F;
/// How far a painted-on detail stands off its surface, so that the two never flicker.
inline constexpr float kFilm = 0.004F;

/// A number in [0, 1) that depends only on its arguments, for variety that is the same in every run.
float Scatter(int seed, int index = 0);
/// One of the colours of books, tins and bottles.
Color AnyColor(int seed, int index = 0);

/// Four tapering legs whose tops are `span` (x, z) apart.
Model Legs(Vec2 span, float height, Color color, float radius = 0.035F, float splay = 0);
/// A block with a rounded top: a seat, a mattress.
Model Pad(Vec3 size, Color color, float round = 0.05F);
/// A rectangle painted on a surface that faces +z.
Model Patch(Vec2 size, Color color, Vec3 centre);
/// A rectangle lying flat.
Model FlatPatch(Vec2 size, Color color);
/// A raised panel whose sloping edges catch the light, centred on the origin.
Model Panel(Vec2 size, Color color, float slope = 0.025F);
Model Knob(Color color = palette::Brass, float radius = 0.024F);
/// The front of a drawer, centred on the origin.
Model Drawer(Vec2 size, Color color);
/// The body of a cupboard, with an overhanging top.
Model Carcass(Vec3 size, Color color);
/// An outline with straight sides and an arched top, standing on the origin.
std::vector<Vec2> Arch(Vec2 size, float rise, int segments = 4);

}  // namespace ondrevo::props
