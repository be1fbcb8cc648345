#pragma once

#include "world/kit/shapes.h"

/// Machines of the home, old and new.
namespace ondrevo::props {

/// In a cabinet on legs, with an aerial.
Model OldTelevision(Color wood = palette::Teak);
/// To stand on a sideboard.
Model FlatTelevision();
Model OldTelephone(Color color = palette::Ink);
Model Laptop();
Model Typewriter();
Model SewingMachine();
/// A tailor's dummy in a dress.
Model DressForm(Color dress = palette::Rose);

}  // namespace ondrevo::props
