/*
 * Models a head about the centre of its skull from lathed, lofted and gridded surfaces.
 * `HeadModel` is the way in: it takes a `Look` and joins face, hair, whiskers, glasses and the
 * marks that are worn on the head. Hair styles and the headscarf start from `Shell`, which wraps
 * the skull down to the line of a `Cut`. Paired pieces are modelled on the +x side and mirrored.
 */
#include <algorithm>
#include <cmath>

#include "world/kit/shapes.h"
#include "world/people/body.h"
#include "world/people/skin.h"

namespace ondrevo {
namespace {

constexpr Vec3 kSkull{0.132F, 0.148F, 0.138F};

Model FaceModel(Color skin) {
  const Model skull = Loft({{{0, -0.15F, 0.03F}, {0, 0}},
                            {{0, -0.128F, 0.024F}, {0.068F, 0.075F}},
                            {{0, -0.07F, 0.01F}, {0.118F, 0.124F}},
                            {{0, 0, 0}, {kSkull.x, kSkull.z}},
                            {{0, 0.075F, 0}, {0.115F, 0.12F}},
                            {{0, 0.126F, 0}, {0.068F, 0.072F}},
                            {{0, kSkull.y, 0}, {0, 0}}},
                           10);
  const Color rosy = Mix(skin, skin * palette::Coral, 0.4F);
  const auto cheeks = [=](const Vertex& vertex) {
    // Dropping the sign of x lets one spot serve both cheeks: fully rosy at its centre and plain
    // skin from 0.075 away.
    const Vec3 at{std::abs(vertex.position.x), vertex.position.y, vertex.position.z};
    return Mix(rosy, skin, glm::smoothstep(0.0F, 0.075F, glm::distance(at, Vec3(0.09F, -0.06F, 0.09F))));
  };
  const Model nose = Ellipsoid({0.025F, 0.032F, 0.036F}, rosy, 5).At(0, -0.025F, 0.14F);
  const Model ears = Ellipsoid({0.018F, 0.034F, 0.024F}, skin, 4).At(0.133F, -0.02F, 0).MirroredX();
  return skull.Painted(cheeks) + nose + ears;
}

/// A shell over the skull, down to a line that is given from the brow round to the nape, in degrees from the crown.
struct Cut {
  std::array<float, 6> line;
  float bulk = 1.13F;
  /// Whether it falls straight from the ears rather than following the skull.
  bool hangs = false;
  float baldTo = 0;
};
constexpr Cut kShort{{56, 62, 92, 98, 124, 130}};
constexpr Cut kSwept{{46, 58, 90, 104, 124, 130}};
constexpr Cut kBob{{72, 78, 138, 142, 142, 142}, 1.19F, true};
constexpr Cut kLong{{50, 76, 150, 172, 205, 212}, 1.16F, true};
// The zeros bare the brow: where the edge is 0, `Shell` tucks the whole column in under the skull.
constexpr Cut kFringe{{0, 0, 92, 100, 122, 128}, 1.12F, false, 66};
constexpr Cut kAfro{{60, 68, 98, 112, 126, 130}, 1.5F};
constexpr Cut kWrapped{{48, 66, 150, 140, 140, 140}, 1.28F};

Model Shell(const Cut& cut, Dye dye) {
  constexpr int kColumns = 12;
  // From the bottom up: the tucked-in hem, the edge, and so on to the crown, which is tucked in too if it is bald.
  constexpr float kRows[] = {360, 360, 108, 82, 56, 28, 0};
  const auto point = [&](int row, int column) {
    // Columns pair up so that both sides match: 0 and 1 take entry 0, 2 and 11 entry 1, and so on
    // to 6 and 7 with entry 5.
    const float edge = cut.line[column == 0 ? 0 : std::min(column - 1, kColumns - column)];
    // No row passes the edge: at a brow of 56 the rows 360, 108, 82 and 56 all land on 56, while
    // at a nape of 130 row 108 and those after it keep their angles. `baldTo` limits the other
    // end, so in `kFringe` nothing comes nearer the crown than 66.
    const float polar = std::max(std::min(kRows[row], edge), cut.baldTo);
    // In `kFringe` the limit is 66 - 20 = 46: rows 28 and 0 go in under the skull, while row 56
    // stays out as the upper edge of the hair.
    const bool tucked = row == 0 || edge == 0 || (cut.baldTo > 0 && kRows[row] < cut.baldTo - 20);
    Vec2 profile{std::sin(glm::radians(polar)), std::cos(glm::radians(polar))};
    // From here down the angle stands for length, so it may pass 180. At 212, the nape of `kLong`,
    // y is -122 / 68 = -1.79; with a bulk of 1.16 and a skull height of 0.148 the edge hangs 0.31
    // below the centre. Its tucked hem stops at -0.5 * 0.148 = -0.074.
    if (cut.hangs && polar > 90) profile = {1 - (polar - 90) / 650, (90 - polar) / 68};
    // Tucking hair that hangs back up into the skull gives it an inside.
    profile = tucked ? Vec2(profile.x * 0.8F, std::max(profile.y * 0.9F, -0.5F)) : profile * cut.bulk;
    return SkinPoint{(ColumnDirection(column, kColumns) * profile.x + kUp * profile.y) * kSkull};
  };
  return SkinGrid(int(std::size(kRows)), kColumns, point, [dye](int, int) { return dye; });
}

/// A tress that hangs from the origin.
Model Tress(float length, float radius, Color color) {
  return Lathe({{0, -length}, {radius * 0.8F, -length * 0.65F}, {radius, -length * 0.3F}, {radius * 0.35F, 0.02F}},
               color, 6);
}

Model HairModel(Hair hair, Color color) {
  switch (hair) {
    case Hair::Short:
      return Shell(kShort, color) + Ellipsoid({0.095F, 0.04F, 0.06F}, color, 6).Rolled(-14).At(0.02F, 0.11F, 0.085F);
    case Hair::Receding:
      return Shell(kFringe, color);
    case Hair::Quiff:
      return Shell(kSwept, color) +
             Ellipsoid({0.112F, 0.052F, 0.11F}, color, 7).Rotated({-16, 0, 10}).At(0, 0.132F, 0.078F);
    case Hair::Afro:
      return Shell(kAfro, color).At(0, 0.01F, -0.015F);
    case Hair::Bob:
      return Shell(kBob, color);
    case Hair::Long:
      return Shell(kLong, color);
    case Hair::Bun:
      return Shell(kSwept, color) + Sphere(0.078F, color, 7).At(0, 0.185F, -0.08F);
    case Hair::Beehive:
      return Shell(kSwept, color) + Ellipsoid({0.148F, 0.165F, 0.145F}, color).Pitched(-20).At(0, 0.13F, -0.045F);
    case Hair::Ponytail:
      return Shell(kSwept, color) + Tress(0.32F, 0.062F, color).Pitched(20).At(0, 0.1F, -0.14F);
    case Hair::Pigtails:
      return Shell(kShort, color) + Tress(0.24F, 0.055F, color).Rolled(32).At(0.13F, 0.07F, -0.04F).MirroredX();
  }
  return {};
}

Model WhiskersModel(Whiskers whiskers, Color color) {
  if (whiskers == Whiskers::None) return {};
  if (whiskers == Whiskers::Beard) return Ellipsoid({0.112F, 0.085F, 0.095F}, color, 7).At(0, -0.118F, 0.06F);
  // Half a moustache, rolled before it is mirrored so that both ends droop.
  return Ellipsoid({0.04F, 0.02F, 0.022F}, color, 5).Rolled(-20).At(0.033F, -0.068F, 0.13F).MirroredX();
}

/// The lenses take the colour of the face behind them, with a sheen, so that they do not stare like eyes.
Model GlassesModel(Color skin) {
  // The later pitch of 90 stands the ring upright. The disc is pitched by -90 first, which cancels
  // that turn for the lens.
  const Model rim =
      Torus(0.04F, 0.007F, palette::Ebony, 8, 3) + Disc(0.038F, Mix(skin, palette::Ice, 0.45F), 8).Pitched(-90);
  return rim.Pitched(90).Turned(14).At(0.054F, 0.012F, 0.138F).MirroredX();
}

Model HatModel(Garment garment, Color color) {
  const auto turned = [color](const std::vector<Vec2>& profile) { return Lathe(profile, color, 10); };
  const auto dome = [&](float radius, float height) {
    return turned(
        {{0.1F, 0}, {radius, 0}, {radius * 0.93F, height * 0.5F}, {radius * 0.6F, height * 0.88F}, {0, height}});
  };
  const auto brim = [&](float radius, float droop) {
    return turned({{0.1F, -0.01F}, {radius, -droop}, {0.13F, 0.022F}});
  };
  // The lift comes before the turn, so a hat swings about the centre of the skull and stays seated
  // on it. A positive tip raises the front.
  const auto worn = [](const Model& hat, float tip, float tilt = 0) { return hat.Up(0.066F).Rotated({-tip, 0, tilt}); };
  const Model peak = Ellipsoid({0.115F, 0.016F, 0.12F}, Darker(color, 0.15F), 6);
  switch (garment) {
    case Garment::Cap:
      return worn(dome(0.16F, 0.135F) + peak.At(0, 0.008F, 0.16F), 10);
    case Garment::FlatCap:
      return worn(
          dome(0.168F, 0.125F).Warped([](Vec3 at) { return at + kForward * at.y * 0.2F; }) + peak.At(0, 0.01F, 0.11F),
          2);
    case Garment::Fedora:
      // The crown starts at 0.05, where the darker band ends, and its profile falls from 0.175 to
      // 0.15 at the centre to make the dent.
      return worn(brim(0.245F, -0.015F) + turned({{0.15F, 0.05F}, {0.125F, 0.165F}, {0.09F, 0.175F}, {0, 0.15F}}) +
                      Lathe({{0.156F, 0}, {0.151F, 0.05F}}, Darker(color, 0.6F), 10),
                  8, 5);
    case Garment::SunHat:
      return worn(brim(0.3F, 0.03F) + dome(0.16F, 0.14F), 18, -6);
    case Garment::Cloche:
      return worn(brim(0.22F, 0.04F) + dome(0.172F, 0.155F) + Sphere(0.04F, palette::Cream, 5).At(0.14F, 0.045F, 0.1F),
                  13);
    case Garment::Beret:
      return worn(turned({{0.135F, 0}, {0.21F, 0.055F}, {0.16F, 0.11F}, {0.012F, 0.135F}, {0, 0.18F}}), 14, -16);
    case Garment::BobbleHat:
      return worn(dome(0.162F, 0.18F) + Torus(0.152F, 0.028F, Darker(color, 0.15F)).Up(0.01F) +
                      Sphere(0.052F, Lighter(color, 0.3F), 6).Up(0.21F),
                  16);
    case Garment::Turban:
      return worn(turned({{0.12F, -0.02F}, {0.165F, -0.01F}, {0.19F, 0.09F}, {0.15F, 0.19F}, {0, 0.23F}}) +
                      Ellipsoid({0.07F, 0.05F, 0.045F}, Lighter(color), 6).At(0, 0.09F, 0.175F),
                  22);
    case Garment::Headscarf:
      // Wraps the skull as hair does, with a bulk of 1.28 that clears the 1.13 of short and swept
      // hair.
      return Shell(kWrapped, color) + Tress(0.12F, 0.035F, color).Rolled(28).At(0, -0.15F, 0.09F).MirroredX();
    case Garment::Bow:
      // Mirroring before the move makes two loops about one knot, and the pair is then lifted and
      // tilted as one.
      return Tress(0.14F, 0.052F, color)
          .Scaled({1, 1, 0.6F})
          .Rolled(105)
          .MirroredX()
          .At(0, 0.19F, 0)
          .Rotated({-12, 0, -20});
    case Garment::Headphones:
      // The band's halves meet at x = 0. Its top at 0.228 is about level with an afro's, 0.148 *
      // 1.5 + 0.01 = 0.232. The 0.76 in `HeadModel` brings it to 0.173, just above short hair at
      // 0.167.
      return Ellipsoid({0.04F, 0.066F, 0.062F}, color, 6).At(0.185F, -0.02F, 0.02F).MirroredX() +
             Tube({{0.2F, 0, 0.02F}, {0.195F, 0.11F, 0.02F}, {0.115F, 0.2F, 0.02F}, {0, 0.228F, 0.02F}}, 0.02F, color,
                  4)
                 .MirroredX();
    default:
      // Garments without a case come out empty, so `HeadModel` can pass every mark through here.
      return {};
  }
}

// This is a range of the enum, so a new hat has to be declared between `Cap` and `Headscarf` to
// count as a cover.
bool Covers(Garment garment) { return garment >= Garment::Cap && garment <= Garment::Headscarf; }

}  // namespace

Model HeadModel(const Look& look, float vivid) {
  const bool covered = std::ranges::any_of(look.marks, Covers, &Worn::garment);
  // A hat has room only for hair that lies flat.
  const Model hair =
      covered && look.hair == Hair::Short ? Shell(kShort, look.hairColor) : HairModel(look.hair, look.hairColor);
  Model head = FaceModel(look.skin) + hair.Shaded(0.2F) + WhiskersModel(look.whiskers, look.hairColor);
  if (look.glasses) head += GlassesModel(look.skin);
  for (const Worn& mark : look.marks) {
    Model hat = HatModel(mark.garment, mark.color);
    // Headphones are shaped for an afro; on any other hair the band comes down to sit on it.
    if (mark.garment == Garment::Headphones && look.hair != Hair::Afro) hat = hat.Scaled({0.93F, 0.76F, 1});
    head += hat.Vivid(vivid);
  }
  return head;
}

}  // namespace ondrevo
