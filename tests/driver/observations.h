#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace ondrevo {

class Button;
class Collider;

/// What a player could tell of the running game, read from its scene.
namespace observe {

GameState State();
/// By story id.
std::vector<int> Steps();
/// From the roof down.
std::vector<int> Floors();
/// The unlocked ones.
std::vector<std::string> Photos();
std::string Banner();

/// The shown button of that name, or null.
const Button* ShownButton(std::string_view name);
std::vector<std::string> Widgets();

/// Whether it is active, enabled and in a quarter that is in its time.
bool IsThere(const Collider& collider);
/// Those of that name that are there.
std::vector<const Collider*> CollidersNamed(std::string_view name);
/// The selectable colliders that are there.
std::vector<std::string> Colliders();
/// Those of them whose first tap is on.
std::vector<std::string> Highlighted();
/// Whether a first tap on it has brought up arrows.
bool ShowsArrows(std::string_view collider);

}  // namespace observe
}  // namespace ondrevo
