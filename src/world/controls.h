#pragma once

namespace ondrevo {

class Scene;

/// The input hub, the zoom, the camera switcher and the interaction manager. It needs the camera rig. The stories'
/// builders point them at their own cameras, keys and computers.
void BuildControls(Scene& scene);

}  // namespace ondrevo
