#pragma once

#include "world/kit/shapes.h"

/// What stands on shelves and tables, or lies about.
namespace ondrevo::props {

/// A row of upright books, `width` long.
Model Books(float width, int seed = 0);
Model BookStack(int count = 3, int seed = 0);
Model Vase(Color color = palette::Blue, float height = 0.26F);
/// A funeral urn on its foot, with a lid and a ribbon tied about its neck.
Model Urn(Color color = Mix(palette::Brass, palette::Ebony, 0.55F), Color ribbon = palette::Wine);
Model Bottle(Color color = palette::Moss);
/// A row of unlike bottles.
Model Bottles(int count, int seed = 0);
Model Cup(Color color = palette::White);
Model WineGlass(Color drink = palette::Wine);
Model Plate(Color color = palette::White, float radius = 0.12F);
Model Teapot(Color color = palette::White);
Model FruitBowl(Color color = palette::Teal);
Model Cake(Color icing = palette::Pink);
Model Tin(Color color = palette::Red, float height = 0.16F);
/// Hands at ten past ten, centred on the origin.
Model ClockFace(float radius);
Model MantelClock(Color wood = palette::Mahogany);
Model Trophy(float height = 0.3F);
Model Globe();
Model Papers(int seed = 0);
Model Shoes(Color color = palette::Walnut);
Model KnittingBasket();
/// Curled up asleep.
Model Cat(Color fur = palette::Orange);
Model Birdcage(Color bird = palette::Yellow);
Model Bucket(Color color = palette::Steel);
Model Broom();

}  // namespace ondrevo::props
