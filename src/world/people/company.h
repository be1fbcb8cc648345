#pragma once

#include "world/people/figure.h"

/// Animators for people in company. Each goes from one small action to another by chance, at a pace of its own.
namespace ondrevo {

/// Seated at a table: gestures, laughs, agrees, watches, points, waves and explains.
Figure& AnimateAsDinnerGuest(Figure& figure);
/// Seated, and mostly content to listen.
Figure& AnimateAsQuietGuest(Figure& figure);
/// Seated with photographs, leafing through them.
Figure& AnimateLookingAtPhotos(Figure& figure);
/// Standing beside somebody who does.
Figure& AnimateStandingByPhotos(Figure& figure);

}  // namespace ondrevo
