#pragma once

#include "world/kit/shapes.h"

/// Lamps. Their shades glow.
namespace ondrevo::props {

Model FloorLamp(Color shade = palette::Butter);
/// Leans over towards +z.
Model ArcLamp(Color shade = palette::White);
Model TableLamp(Color shade = palette::Butter, Color base = palette::Teal);
Model DeskLamp(Color color = palette::Red);
/// Hangs from the origin, as do the three after it.
Model PendantLamp(Color shade = palette::Butter, float drop = 0.35F);
Model PaperLantern(Color color = palette::White);
Model BareBulb();
Model Chandelier();
/// For a wall.
Model Sconce(Color shade = palette::Butter);
Model Candle();
/// A sagging string of coloured bulbs for a wall.
Model FairyLights(float width);

}  // namespace ondrevo::props
