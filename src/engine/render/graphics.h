#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"
#include "engine/service.h"

namespace ondrevo {

class Camera;
class Window;

/// What the latest frame took to draw, over all of its cameras.
struct DrawCounts {
  int draws = 0;
  size_t triangles = 0;
  /// Of the screen's solids, those drawn into a picture kept for the frames to come, or copied from it.
  int keptDraws = 0;
  /// Pictures finished whole, rather than only about what changed.
  int finishedWhole = 0;
  /// The pixels finished, whole pictures and parts alike.
  std::int64_t pixelsFinished = 0;
  bool shadowsRedrawn = false;
};

/// Draws the current scene. The graphics driver is not touched until the first picture is asked for; where there is
/// none to be had, pictures are blank.
class Graphics : public Service<Graphics> {
 public:
  explicit Graphics(Window& window);
  ~Graphics();

  /// A frame is drawn into the window by `Prepare`, `Send` and `Wait`, in that order. This draws all of it that does
  /// not go into the window, once the scene's step is done: the light's view where its casters moved, the pictures
  /// within the picture and the screen camera's picture before it is finished. What it sends is drawn after a frame
  /// that is still being drawn.
  void Prepare();
  /// Sends the rest of the frame, the screen's picture finished and the interface, to be drawn into the window, and
  /// returns without waiting for it.
  void Send();
  /// Returns once the frame sent last has been drawn.
  void Wait();
  /// Whether frames are drawn by the processors that run the game, without a graphics card.
  bool DrawsInSoftware() const;
  Image ReadFrame();
  Image Capture(const Camera& camera, int width, int height);

  const DrawCounts& Counts() const { return _counts; }
  /// Whether a picture of the solids that stand still is kept from frame to frame, and the shadow map redrawn only
  /// where its casters have changed. Without it every frame and every redrawn shadow map is drawn whole, which looks
  /// the same and costs more.
  bool keepsStillSolids = true;
  /// How many meshes and textures the driver holds for us.
  size_t ResidentCount() const;

 private:
  class Pipeline;
  Pipeline* Start();

  Window& _window;
  DrawCounts _counts;
  std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace ondrevo
