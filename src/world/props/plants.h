#pragma once

#include "world/kit/shapes.h"

/// House plants and flowers.
namespace ondrevo::props {

enum class Growth { Fresh, Dead };
/// As high as it is wide.
Model Flowerpot(float size = 0.24F, Color color = palette::Terracotta);
Model Fern(Growth growth = Growth::Fresh, Color pot = palette::Terracotta);
Model Palm(Color pot = palette::Terracotta);
/// Broad leaves up a stem, about 1.5 high.
Model RubberPlant(Growth growth = Growth::Fresh, Color pot = palette::White);
Model SnakePlant(Color pot = palette::Charcoal);
Model Cactus();
/// For a shelf: its strands trail down in front.
Model Ivy(Color pot = palette::White);
Model Flowers(Color petals = palette::Red, Growth growth = Growth::Fresh, Color vase = palette::White);
/// Its spout points along +x.
Model WateringCan(Color color = palette::Teal);

}  // namespace ondrevo::props
