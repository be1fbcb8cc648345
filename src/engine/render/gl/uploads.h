#pragma once

#include <unordered_map>

#include "engine/render/gl/surface.h"
#include "engine/render/mesh.h"

namespace ondrevo::gl {

/// The driver's copies of meshes and textures. A copy is made when first drawn and freed once its original is gone.
class Uploads {
 public:
  void DrawMesh(const MeshRef& mesh);
  /// Its colours are multiplied by its alpha, so that clear pixels do not bleed into their neighbours.
  unsigned TextureId(const TextureRef& texture);
  /// For a camera to draw into; from then on `TextureId` gives what it drew.
  Destination DestinationOf(const TextureRef& texture);

  void FreeUnused();
  size_t Count() const { return _meshes.size() + _textures.size(); }

 private:
  struct MeshCopy {
    explicit MeshCopy(const MeshRef& mesh);
    ~MeshCopy();
    MeshCopy(const MeshCopy&) = delete;

    std::weak_ptr<const Mesh> original;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
  };
  struct TextureCopy {
    explicit TextureCopy(const TextureRef& texture);
    ~TextureCopy();
    TextureCopy(const TextureCopy&) = delete;

    std::weak_ptr<Texture> original;
    unsigned id = 0;
    Surface drawn;
  };

  std::unordered_map<const Mesh*, MeshCopy> _meshes;
  std::unordered_map<const Texture*, TextureCopy> _textures;
};

}  // namespace ondrevo::gl
