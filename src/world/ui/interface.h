#pragma once

namespace ondrevo {

class Scene;

/// The canvas with everything on it: title, HUD, options, banner, credits and cursors; and the intro's overlays.
void BuildInterface(Scene& scene);

}  // namespace ondrevo
