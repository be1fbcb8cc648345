#pragma once

#include "world/kit/shapes.h"

/// Instruments, and things that play music.
namespace ondrevo::props {

Model Piano(Color wood = palette::Mahogany);
/// Upright on the origin, 1 high.
Model Guitar(Color body = palette::Ochre);
/// A loudspeaker, centred on the origin.
Model SpeakerCone(float radius);
Model Speaker(float height = 0.9F);
Model BoomBox();
Model OldRadio(Color wood = palette::Teak);
Model PocketRadio(Color color = palette::Turquoise);
Model Gramophone();
Model RecordPlayer();
Model RecordCrate(int seed = 0);
/// On a folding stand.
Model Keyboard();
Model MicrophoneStand();
Model Jukebox();

}  // namespace ondrevo::props
