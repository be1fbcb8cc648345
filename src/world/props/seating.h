#pragma once

#include "world/kit/shapes.h"

/// Things to sit on. Seats are `kSeatHeight` high unless they say otherwise.
namespace ondrevo::props {

Model Chair(Color wood = palette::Oak, Color seat = palette::Oak);
/// A moulded chair on thin legs.
Model ShellChair(Color color = palette::Mustard);
Model OfficeChair(Color color = palette::Charcoal);
Model Stool(Color color = palette::Oak, float height = 0.45F);
Model Pouffe(Color color = palette::Ochre);
/// Standing on its edge, leaning back a little.
Model Cushion(Color color = palette::Mustard);
Model Sofa(Color color = palette::Teal, int seats = 2);
Model Armchair(Color color = palette::Rust);
/// A tall winged chair with a cloth over its back.
Model WingChair(Color color = palette::Rust);
Model RockingChair(Color wood = palette::Teak, Color cushion = palette::Rose);
Model Beanbag(Color color = palette::Orange);

}  // namespace ondrevo::props
