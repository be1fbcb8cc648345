#pragma once

namespace ondrevo {

class Engine;

/// Runs the loaded scene in real time, on the real devices, until the game quits or its window is closed.
void RunFrameLoop(Engine& engine);

}  // namespace ondrevo
