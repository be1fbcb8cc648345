/*
 * Keeps the driver's copies of meshes and textures, made the first time each is drawn or asked
 * for. CopyOf looks a copy up by the original's address and makes it if there is none; each copy
 * holds a weak reference, by which FreeUnused finds those whose original is gone. Contents are
 * sent only once, so changing a living mesh or image later does not reach its copy. All of it,
 * destructors included, needs the context to be current.
 */
#include "engine/render/gl/uploads.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace ondrevo::gl {
namespace {

struct Attribute {
  GLint count;
  GLenum type;
  size_t offset;
};

/// In the order of the locations in surface.vert. The fourth takes in uv, glow and vivid at once.
constexpr std::array<Attribute, 6> kAttributes{{
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_FLOAT, offsetof(Vertex, color)},
    {4, GL_FLOAT, offsetof(Vertex, uv)},
    {2, GL_UNSIGNED_BYTE, offsetof(Vertex, joints)},
    {1, GL_FLOAT, offsetof(Vertex, secondJointWeight)},
}};
// Location 3 reads four floats from `uv` on, so `vivid` has to be the fourth of them. Reordering
// Vertex would otherwise feed the shader wrong values silently.
static_assert(offsetof(Vertex, vivid) == offsetof(Vertex, uv) + 3 * sizeof(float));

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
  for (size_t at = 0; at < pixels.size(); at += 4) {
    for (size_t channel = at; channel < at + 3; ++channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100, and full alpha
      // changes nothing.
      pixels[channel] = std::uint8_t((pixels[channel] * pixels[at + 3] + 127) / 255);
    }
  }
  return pixels;
}

/// A dead original's address may have been given to a new one, so a copy counts only while its original lives.
template <class Copies, class Original>
auto& CopyOf(Copies& copies, const std::shared_ptr<Original>& original) {
  const auto found = copies.find(original.get());
  // Without this, try_emplace would find the dead entry and return another object's data.
  if (found != copies.end() && found->second.original.expired()) copies.erase(found);
  return copies.try_emplace(original.get(), original).first->second;
}

}  // namespace

Uploads::MeshCopy::MeshCopy(const MeshRef& mesh) : original(mesh) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(GLsizei(buffers.size()), buffers.data());
  // Has to be bound before the buffers are filled, because the vertex array records the index
  // buffer and the attributes set below.
  glBindVertexArray(vertexArray);
  Fill(GL_ARRAY_BUFFER, buffers[0], mesh->vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], mesh->indices);
  for (GLuint location = 0; location < kAttributes.size(); ++location) {
    const auto [count, type, offset] = kAttributes[location];
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the driver takes an offset in the guise of a pointer.
    glVertexAttribPointer(location, count, type, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  }
}

Uploads::MeshCopy::~MeshCopy() {
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(GLsizei(buffers.size()), buffers.data());
}

Uploads::TextureCopy::TextureCopy(const TextureRef& texture) : original(texture), id(NewTexture(texture->repeats)) {
  const Image& image = texture->GetImage();
  // The texture then has no picture of its own, but can still be drawn into through DestinationOf.
  if (image.pixels.empty()) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Premultiplied(image.pixels).data());
  // Runs on multiplied colours, so that clear pixels do not bleed their colour into the smaller
  // levels. The filter that reads those levels is set only now, since a texture lacking them would
  // be incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Uploads::TextureCopy::~TextureCopy() { glDeleteTextures(1, &id); }

void Uploads::DrawMesh(const MeshRef& mesh) {
  glBindVertexArray(CopyOf(_meshes, mesh).vertexArray);
  glDrawElements(GL_TRIANGLES, GLsizei(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
}

unsigned Uploads::TextureId(const TextureRef& texture) {
  const TextureCopy& copy = CopyOf(_textures, texture);
  // Once DestinationOf has been called, the drawn surface replaces the uploaded image for good.
  return copy.drawn.TextureId() ? copy.drawn.TextureId() : copy.id;
}

Destination Uploads::DestinationOf(const TextureRef& texture) {
  const Image& image = texture->GetImage();
  // At an unchanged size the earlier picture is kept, so drawing continues on top of it.
  Destination destination = CopyOf(_textures, texture).drawn.Resize({image.width, image.height});
  destination.rowsFromTop = true;
  return destination;
}

void Uploads::FreeUnused() {
  const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(_meshes, orphaned);
  std::erase_if(_textures, orphaned);
}

}  // namespace ondrevo::gl
