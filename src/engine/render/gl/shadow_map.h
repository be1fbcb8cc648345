#pragma once

#include "engine/render/gl/surface_pass.h"

namespace ondrevo::gl {

/// The scene as the key light sees it. It is kept from frame to frame, and redrawn only when the light or a caster
/// has changed.
class ShadowMap {
 public:
  /// Its width and height in pixels; also written in surface.frag.
  static constexpr int kSide = 1024;

  /// Brings the map up to date and enters it in `light`, redrawing `onlyWhatChanged` or else all of it. Returns
  /// whether it had to be redrawn.
  bool Update(Scene& scene, SurfacePass& surfaces, StageLight& light, bool onlyWhatChanged);

  /// How many times the map has been redrawn.
  std::uint64_t Revision() const { return _revision; }
  /// Whether the map has changed since that revision where it shades anything within the bounds.
  bool ChangedOver(const Bounds& bounds, std::uint64_t since) const;
  /// Where in the map it may have changed since that revision, in its texture's coordinates and depths: from the
  /// least x, y and depth to the greatest x and y. Empty if nowhere, and everything if it cannot tell.
  Bounds ChangedSince(std::uint64_t since) const;

 private:
  struct Caster {
    const Renderer* renderer = nullptr;
    MeshRef mesh;
    Mat4 pose;
    Bounds bounds;
    Cut cut;
    /// Where it lies, turned as it is. The renderer may be gone by the time this is needed.
    TurnedBox place;

    bool operator==(const Caster&) const = default;
  };
  /// Where the map changed in one redraw, in the light's view: across it, and from the nearest of the casters that
  /// changed away from the light.
  struct Change {
    std::uint64_t revision = 0;
    bool whole = true;
    Vec3 min{-kInfinity};
    Vec3 max{kInfinity};
    /// Where those casters lie in the world, box by box, or nothing for everywhere.
    std::vector<TurnedBox> places;
  };
  static constexpr size_t kChangesKept = 32;

  /// Redraws where the change lies, or all of it.
  void Redraw(SurfacePass& surfaces, const StageLight& light, const Change* only);
  /// The bounds in the light's view, widened by as much as a surface looks aside into the map.
  Bounds Footprint(const Bounds& bounds) const;
  /// Where the caster lies, turned as it is.
  static TurnedBox PlaceOf(const Draw& draw);
  /// Where the casters that moved, came or went lay before and lie now, or everywhere.
  Change Changed(bool whole);

  Surface _depths{Surface::Kind::DepthOnly};
  DrawList _list;
  Viewpoint _viewpoint;
  std::vector<Caster> _casters;
  std::vector<Caster> _drawnCasters;
  std::uint64_t _revision = 0;
  /// Whether it was last redrawn only where something changed.
  bool _drawnInParts = false;
  std::vector<Change> _changes;
  Vec3 _towardsLight{0};
  float _pixel = 0;
};

}  // namespace ondrevo::gl
