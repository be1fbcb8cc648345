#pragma once

#include "engine/render/gl/surface_pass.h"

namespace ondrevo::gl {

/// The scene as the key light sees it. It is kept from frame to frame, and redrawn only when the light or a caster
/// has changed.
class ShadowMap {
 public:
  /// Brings the map up to date and enters it in `light`. Returns whether it had to be redrawn.
  bool Update(Scene& scene, SurfacePass& surfaces, StageLight& light);

 private:
  struct Caster {
    MeshRef mesh;
    Mat4 pose;
    Vec3 middle;
    Cut cut;

    bool operator==(const Caster&) const = default;
  };

  void Redraw(SurfacePass& surfaces, const StageLight& light);

  Surface _depths{Surface::Kind::DepthOnly};
  DrawList _list;
  Viewpoint _viewpoint;
  std::vector<Caster> _casters;
  std::vector<Caster> _drawnCasters;
};

}  // namespace ondrevo::gl
