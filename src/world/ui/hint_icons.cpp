/*
 * Builds two kinds of marker that stand in the world: a hint that bobs, and a round sign that
 * shows what is wrong. Their pictures are painted in code on a sheet of 100 by 100 units, made
 * into textures and shown on a flat square. Both go through AddMarker, which sets the pitch, layer
 * and material that such a square needs. The meshes and the hint's picture are made on the first
 * call and shared by later ones, while a sign's picture is made anew for each icon and handed to
 * its component instead of the material.
 */
#include "world/ui/hint_icons.h"

#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "world/layers.h"
#include "world/ui/icons.h"

namespace ondrevo {
namespace {

using icons::kInk;
using icons::kWhite;

constexpr float kHintSize = 0.52F;
// The disc of a sign has a radius of 43 on a sheet 100 wide, so a square of 0.8 shows a disc of
// 0.8 * 0.86 = 0.69.
constexpr float kSignSize = 0.8F;
constexpr Vec2 kSheet{100, 100};
constexpr int kPixels = 128;
constexpr Color kRefusal = Rgb(0xd9483b);

/// A square in the x-z plane that stands upright when it is pitched a quarter turn.
MeshRef LyingSquare(float size) {
  Mesh mesh = *QuadMesh(Vec2(size));
  // A point (0.2, 0.1) becomes (0.2, 0, -0.1). The pitch of 90 degrees in AddMarker turns that
  // depth back into height, so the two must change together.
  for (Vertex& vertex : mesh.vertices) vertex.position = {vertex.position.x, 0, -vertex.position.y};
  return Share(std::move(mesh));
}

Object& AddMarker(Object& parent, std::string name, Vec3 position, MeshRef mesh, TextureRef texture) {
  Object& marker = parent.AddChild(std::move(name), position, {90, 0, 0});
  marker.layer = layers::kMarkers;
  Material material = UnlitMaterial(std::move(texture), Blend::Alpha);
  material.SetKeyword("_KEEPS_COLOR", true).SetKeyword("_NO_HAZE", true);
  material.twoSided = true;
  marker.Add<Renderer>(std::move(mesh), std::move(material));
  return marker;
}

Image PaintHint() {
  // The arc leaves a gap from 34 to 146 degrees, centred on straight down. Its ends are where
  // lines from the tip touch the circle, as acos(29 / 52) is about 56 degrees to either side, so
  // the sides run into the curve without a corner.
  const Path drop = Path().MoveTo({50, 91}).ArcTo({50, 39}, 29, 146, 394).Close();
  Painter p(kSheet, kPixels);
  p.Stroke(drop, WithAlpha(kInk, 0.75F), 7).Fill(drop, kWhite).Circle({50, 39}, 13, Rgb(0xf0a63a));
  return p.DropShadow(WithAlpha(kInk, 0.4F), 4).Finish();
}

void Bolt(Painter& p) {
  const Path bolt = Path::Polygon({{7, -28}, {-17, 5}, {-2, 5}, {-7, 28}, {17, -6}, {2, -6}});
  p.Stroke(bolt, kInk, 5).Fill(bolt, Rgb(0xffc93c));
}

void Notes(Painter& p) {
  p.Stroke(Path::Polyline({{-9, 15}, {-9, -15}, {15, -21}, {15, 9}}), kInk, 5).Line({-9, -11}, {15, -17}, kInk, 6);
  p.Fill(Path::Ellipse({-15, 16}, {8.5F, 7}), kInk).Fill(Path::Ellipse({9, 10}, {8.5F, 7}), kInk);
}

void Key(Painter& p, Color color) {
  Path key = Path::Circle({-16, 0}, 9);
  key.Add(Path::Polyline({{-7, 0}, {25, 0}, {25, 10}})).Add(Path::Line({15, 0}, {15, 8}));
  p.Push({}, -40).Stroke(key, kInk, 11).Stroke(key, color, 6.5F).Pop();
}

/// A radio with a crack down its front, a puff of smoke from its top and a crackle at its aerial: broken, not
/// forbidden, so it takes no refusal stroke.
void BrokenRadio(Painter& p) {
  const Color smoke = Rgb(0xa8a6ae);
  // The dark discs of all three puffs come before any grey one. In a single loop the rim of a
  // later puff would cut across the one before it.
  for (const auto& [centre, radius] : {std::pair{Vec2(-13, -17), 7.5F}, {Vec2(-6, -26), 8.5F}, {Vec2(-15, -33), 6.F}})
    p.Circle(centre, radius + 2.5F, kInk);
  for (const auto& [centre, radius] : {std::pair{Vec2(-13, -17), 7.5F}, {Vec2(-6, -26), 8.5F}, {Vec2(-15, -33), 6.F}})
    p.Circle(centre, radius, smoke);
  p.Line({13, -8}, {24, -27}, kInk, 4);
  const Path crackle = Path::Polyline({{24, -37}, {30, -32}, {26, -29}, {33, -24}});
  p.Stroke(crackle, kInk, 5).Stroke(crackle, Rgb(0xffc93c), 2.5F);
  const Path body = Path::Rectangle({-28, -9}, {56, 34}, 6);
  p.Stroke(body, kInk, 7).Fill(body, Rgb(0xc98a4b));
  p.Circle({-12, 8}, 10, kInk).Circle({-12, 8}, 6.5F, Rgb(0x6b4a35));
  p.Rectangle({4, -2}, {18, 9}, Rgb(0xf3e2b8), 2).Circle({8, 16}, 3.5F, kInk).Circle({18, 16}, 3.5F, kInk);
  const Path crack = Path::Polyline({{1, -9}, {-3, 1}, {3, 8}, {-2, 16}, {2, 25}});
  p.Stroke(crack, kInk, 6.5F).Stroke(crack, kWhite, 2.5F);
}

Image PaintSign(Sign sign) {
  Painter p(kSheet, kPixels);
  p.Push(kSheet / 2.F).Circle({}, 43, kWhite);
  // A new Sign needs a case here, or its picture is a disc with the refusal stroke and no symbol.
  switch (sign) {
    case Sign::NoPower:
      Bolt(p);
      break;
    case Sign::NoMusic:
      Notes(p);
      break;
    case Sign::NoYellowKey:
      Key(p, Rgb(0xffc93c));
      break;
    case Sign::NoGreenKey:
      Key(p, Rgb(0x4fbf67));
      break;
    case Sign::Broken:
      BrokenRadio(p);
      break;
  }
  // This comes after the symbol so that the bar crosses it. The bar ends 27 * 1.414 = 38.2 from
  // the middle, within the ring drawn at 39.
  if (sign != Sign::Broken) p.Stroke(Path::Circle({}, 39), kRefusal, 5).Line({-27, -27}, {27, 27}, kRefusal, 5);
  return p.Pop().DropShadow(WithAlpha(kInk, 0.6F), 4).Finish();
}

}  // namespace

QVHelperIconController& AddHintIcon(Object& parent, Vec3 localPosition) {
  static const MeshRef kMesh = LyingSquare(kHintSize);
  static const TextureRef kPicture = MakeTexture(PaintHint);
  Object& holder = parent.AddChild("Hint Icon", localPosition);
  auto& hint = holder.Add<QVHelperIconController>();
  // The drop's tip is 41 units below the middle of the sheet, which is 0.41 * 0.52 = 0.213 here.
  // Raising the marker by 0.42 of its size, 0.218, puts the tip at the holder's own position.
  hint.iconObject = AddMarker(holder, "Icon", {0, kHintSize * 0.42F, 0}, kMesh, kPicture);
  hint.bounceDelta = 0.12F;
  hint.bounceSpeed = 0.16F;
  return hint;
}

QVInformationIcon& AddInformationIcon(Object& parent, Vec3 localPosition, Sign sign) {
  static const MeshRef kMesh = LyingSquare(kSignSize);
  Object& marker = AddMarker(parent, "Information Icon", localPosition, kMesh, nullptr);
  marker.SetActive(false);
  auto& icon = marker.Add<QVInformationIcon>();
  icon.textureToUse = MakeTexture([sign] { return PaintSign(sign); });
  return icon;
}

}  // namespace ondrevo
