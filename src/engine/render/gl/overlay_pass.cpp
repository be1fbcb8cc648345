/*
 * Draws each visible quad as a strip of four vertices, with its place, turn, colour and fill
 * passed as uniforms, in the overlay's order, so later quads lie over earlier ones.
 */
#include "engine/render/gl/overlay_pass.h"

#include <GLES3/gl3.h>

namespace ondrevo::gl {
namespace {

// Bits in the order of the feature names given to `_programs`.
enum Feature : unsigned { kTextured = 1U << 0, kPartFilled = 1U << 1 };

}  // namespace

void OverlayPass::Run(const Overlay& overlay, Vec2 screen, const Destination& destination) {
  destination.Bind();
  BeginFlatDrawing(Blend::Alpha);
  for (const OverlayQuad& quad : overlay) {
    if (quad.color.a <= 0 || quad.fill <= 0) continue;
    Program& program = _programs.Use((quad.texture ? kTextured : 0U) | (quad.fill < 1 ? kPartFilled : 0U));
    if (quad.texture) program.Bind("uTexture", _uploads.TextureId(quad.texture));
    const float angle = glm::radians(quad.rotation);
    // Centre, then half the size: corners (10, 20) and (30, 60) give (20, 40, 10, 20). Colour is
    // multiplied by alpha beforehand.
    program.Set("uScreen", Vec3(screen, destination.rowsFromTop ? -1 : 1))
        .Set("uPlace", Vec4(quad.min + quad.max, quad.max - quad.min) / 2.0F)
        .Set("uTurn", Vec2(std::cos(angle), std::sin(angle)))
        .Set("uUvs", Vec4(quad.uvTopLeft, quad.uvBottomRight))
        .Set("uColor", Vec4(Vec3(quad.color), 1) * std::min(quad.color.a, 1.0F))
        .Set("uFill", Vec2(quad.fill, quad.fillClockwise ? 1 : -1));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
}

}  // namespace ondrevo::gl
