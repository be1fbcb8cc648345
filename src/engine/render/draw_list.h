#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace ondrevo {

class Light;
class Scene;

/// A place to look from, and what is seen from it.
struct Viewpoint {
  Vec3 eye{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 viewProjection{1};
  LayerMask layers = kAllLayers;
  LayerMask layersOnTop = 0;

  bool operator==(const Viewpoint&) const = default;
};

/// What a renderer's half-space and dissolve mask take away from it. A point p is kept where dot(plane, (p, 1)) is not
/// negative for both planes.
struct Cut {
  static constexpr Vec4 kKeepsAll{0, 0, 0, 1000};

  Vec4 halfSpace = kKeepsAll;
  Vec4 mask = kKeepsAll;

  bool operator==(const Cut&) const = default;
};

/// One mesh, with all that was decided about it for this picture.
struct Draw {
  static constexpr size_t kMostLamps = 4;

  /// Null for particles.
  const Renderer* renderer = nullptr;
  const Material* material = nullptr;
  MeshRef mesh;
  const Mat4* pose = nullptr;
  Bounds bounds;
  /// Only planes that really cross the bounds are set, because cutting makes every pixel dearer.
  Cut cut;
  /// 1 if it is kept to the drained side of the world, -1 if to the other, 0 if it may lie on both.
  float side = 0;
  std::array<const Light*, kMostLamps> lamps{};
  size_t lampCount = 0;

  /// Whether it is drawn over the world, and apart from its air.
  bool onTop = false;
  /// Draws are made in the order of these three.
  int stage = 0;
  float order = 0;
  float distance = 0;
};

/// The part of the picture, from 0 to 1, in which the bounds may be seen.
Bounds OnPicture(const Bounds& bounds, const Mat4& viewProjection);

/// Decides what is drawn and in which order. It knows nothing of the graphics driver.
class DrawList {
 public:
  /// In the order they are drawn. Solids come nearest first, so that what they hide costs little; glass comes
  /// farthest first, so that it blends. `OverTheFinish` holds particles that may be drawn over the finished picture
  /// (`ParticleRenderer::overTheFinish`).
  enum Stage { SolidOnTop, Solid, Sky, Blended, BlendedOnTop, OverTheFinish };

  void GatherVisible(Scene& scene, const Viewpoint& viewpoint);
  void GatherShadowCasters(Scene& scene);

  std::span<const Draw> All() const { return _draws; }
  /// Lets go of the draws, and of the meshes that they hold.
  void Clear() { _draws.clear(); }
  /// The draws of these stages and those between.
  std::span<const Draw> Through(Stage first, Stage last) const;
  /// The parts of the picture, from 0 to 1, that opaque sheets drawn over the world hide for certain.
  std::span<const Bounds> Covers() const { return _covers; }

 private:
  struct Lamp {
    const Light* light;
    Vec3 position;
    Mat4 toLocal;
  };

  struct ShutRoom {
    Bounds box;
    Mat4 toLocal;
  };

  void Reset(Scene& scene);
  void FindShutRooms(Scene& scene, Vec3 eye);
  bool IsShutIn(const Draw& draw) const;
  /// Leaves out what lies wholly behind an opaque sheet that is drawn over the world, as the photo book's pages.
  void LeaveOutCovered(const Mat4& viewProjection);
  /// False if nothing is left of it.
  bool ApplyCuts(Draw& draw, const Object& object) const;
  /// Null if it is left out.
  Draw* Add(Draw draw, const Object& object, const Viewpoint& viewpoint);
  const HalfSpace* HalfSpaceAbove(const Object& object) const;
  void ChooseLamps(Draw& draw) const;

  std::vector<Draw> _draws;
  std::vector<std::pair<const Object*, const HalfSpace*>> _halfSpaces;
  std::vector<Lamp> _lamps;
  std::vector<ShutRoom> _shutRooms;
  std::vector<Bounds> _covers;
};

}  // namespace ondrevo
