/*
 * Paints the pieces of the photo book in code, from cloth and paper to headings and print cards.
 * The texture functions hand a key, a sheet size and a painting function to Shared, which keeps
 * one texture for each key as long as the program runs. The painting is run later, when the
 * texture is first seen, so what a painting function captures has to live until then.
 * LockedPicture instead paints at once and returns an image that is not shared.
 */
#include "world/book/book_art.h"

#include <cmath>
#include <map>

#include "engine/ui/painter.h"
#include "photos/photo_catalogue.h"

namespace ondrevo::book_art {
namespace {

constexpr Color kClothColor = Rgb(0x3d666a);
constexpr Color kGold = Rgb(0xd9b56b);
constexpr Color kShade = Rgb(0x33241c);
constexpr Color kRibbon = Rgb(0xb0553f);
constexpr Color kLeaf = Rgb(0x7d8a5e);

enum class Hour { Night, Morning, Afternoon, SnowyNight };

struct Spread {
  const char* title;
  Hour hour;
};
constexpr Spread kSpreads[kSpreadCount] = {
    {"Jim", Hour::Night},
    {"Leroy & Dennis", Hour::Morning},
    {"Carrie", Hour::Morning},
    {"John & his father", Hour::Morning},
    {"Julie & Kim", Hour::Afternoon},
    {"Jack", Hour::Afternoon},
    {"May", Hour::Afternoon},
    {"Tom & Jess", Hour::Afternoon},
    {"Vera", Hour::SnowyNight},
};

/// The texture known as `key`, which `draw` paints on a sheet of that size.
TextureRef Shared(const std::string& key, Vec2 size, int pixels, Color background, std::function<void(Painter&)> draw) {
  static std::map<std::string, TextureRef> textures;
  // The key alone decides: a second call with a known key gets the first texture, and its size,
  // background and painting function are ignored. Whatever changes the picture therefore has to be
  // part of the key.
  TextureRef& texture = textures[key];
  if (!texture) {
    texture = MakeTexture([=, draw = std::move(draw)] {
      Painter painter(size, pixels, background);
      draw(painter);
      return painter.Finish();
    });
  }
  return texture;
}

TextStyle Centred(float size, Color color) {
  return {.size = size,
          .color = color,
          .align = TextStyle::Align::Centre,
          .anchor = TextStyle::Anchor::Middle,
          .bold = true};
}

/// From the origin along +x.
Path LeafShape(float length) {
  const Vec2 bulge(length * 0.4F, length * 0.36F);
  return Path().MoveTo({0, 0}).CurveTo(bulge, {length, 0}).CurveTo(bulge * Vec2(1, -1), {0, 0});
}

/// A line on each side of the origin, from `gap` outwards, that ends in a bud.
void DrawRules(Painter& p, float gap) {
  constexpr float kEnd = kHeadingSize.x / 2 - 0.2F;
  // kEnd is 2.7 / 2 - 0.2 = 1.15, and a gap above 1.05 leaves hardly any line to draw, so a long
  // title stands alone.
  if (gap > kEnd - 0.1F) return;
  for (const float side : {-1.F, 1.F}) {
    // The negative x scale mirrors the left side, bud included, so both sides are drawn with the
    // same coordinates.
    p.Push({}, 0, {side, 1}).Line({gap, 0}, {kEnd, 0}, WithAlpha(kInk, 0.6F), 0.012F);
    p.Push({kEnd, 0}).Fill(LeafShape(0.13F), kRibbon).Pop().Pop();
  }
}

void DrawRays(Painter& p, int fromAngle, int toAngle, int step) {
  for (int angle = fromAngle; angle <= toAngle; angle += step)
    p.Push({}, float(angle)).Line({0.15F, 0}, {0.21F, 0}, kInk, 0.018F).Pop();
}

void DrawHour(Painter& p, Hour hour) {
  constexpr float kPen = 0.018F;
  if (hour == Hour::Afternoon) {
    p.Circle({}, 0.1F, kGold).Stroke(Path::Circle({}, 0.1F), kInk, kPen);
    DrawRays(p, 0, 330, 30);
  } else if (hour == Hour::Morning) {
    // y grows downwards on the sheet, so the arc from 180 to 360 degrees is the upper half of the
    // sun, and the rays from 210 to 330 stay clear of the horizon.
    const Path sun = Path::Arc({}, 0.1F, 180, 360);
    p.Push({0, 0.09F}).Fill(sun, kGold).Stroke(sun, kInk, kPen).Line({-0.24F, 0}, {0.24F, 0}, kInk, kPen);
    DrawRays(p, 210, 330, 30);
    p.Pop();
  } else {
    const Path moon =
        Path::Arc({-0.04F, 0}, 0.17F, 20, 270).CurveTo({-0.16F, -0.02F}, {-0.03F, 0.14F}, {0.12F, 0.058F});
    p.Fill(moon, kGold).Stroke(moon, kInk, kPen);
    // Arms run through the star's middle and share out 180 degrees: two make a cross at 0 and 90,
    // three a six-pointed star at 0, 60 and 120. A star's z is half an arm's length.
    const int arms = hour == Hour::SnowyNight ? 3 : 2;
    for (const Vec3 star : {Vec3(0.1F, -0.09F, 0.05F), Vec3(0.22F, 0.02F, 0.03F)}) {
      for (int arm = 0; arm < arms; ++arm)
        p.Push(star, float(arm * 180) / float(arms)).Line({0, -star.z}, {0, star.z}, kInk, kPen * 0.7F).Pop();
    }
  }
}

void DrawUndeveloped(Painter& p, Color mark) {
  p.Rectangle({}, p.Size(), Paint::Radial({0.5F, 0.45F}, 0.8F, Rgb(0x56636b), Rgb(0x2c333c)));
  p.Grain(0.05F, {0.2F, 0.2F}).Stroke(Path::Circle({0.5F, 0.5F}, 0.3F), WithAlpha(mark, mark.a * 0.6F), 0.008F);
  p.Text("?", {0.5F, 0.5F}, Centred(0.46F, mark));
}

}  // namespace

TextureRef Cloth() {
  return Shared("cloth", kCoverSize, 1024, WithAlpha(kClothColor, 0), [](Painter& p) {
    constexpr float kHem = 0.045F;
    constexpr float kStitch = 0.09F;
    const Vec2 size = p.Size();
    p.Rectangle({}, size, Paint::Linear({}, kClothColor * 1.12F, size, WithAlpha(kClothColor * 0.85F, 1)), 0.09F);
    p.Rectangle({size.x / 2 - 0.16F, 0}, {0.32F, size.y}, WithAlpha(kShade, 0.35F));
    p.Grain(0.1F, {0.07F, 0.007F}).Grain(0.1F, {0.007F, 0.07F}, 1);
    for (const int axis : {0, 1}) {
      for (float along = 0.12F; along < size[axis] - 0.15F; along += kStitch) {
        for (const float across : {kHem, size[1 - axis] - kHem}) {
          const Vec2 from = axis == 0 ? Vec2(along, across) : Vec2(across, along);
          p.Line(from, from + Vec2(1 - axis, axis) * kStitch * 0.55F, WithAlpha(kGold, 0.8F), 0.011F);
        }
      }
    }
  });
}

TextureRef Paper() {
  return Shared("paper", kPageSize, 600, kPaper, [](Painter& p) {
    const Vec2 size = p.Size();
    const auto shade = [](float alpha) { return WithAlpha(Rgb(0x6b4e30), alpha); };
    p.Rectangle({}, size, Paint::Radial(size * Vec2(0.4F, 0.45F), 3, shade(0), shade(0.16F)));
    p.Rectangle({}, {0.5F, size.y}, Paint::Linear({}, shade(0.22F), {0.5F, 0}, shade(0)));
    p.Rectangle({}, {0.1F, size.y}, Paint::Linear({}, WithAlpha(kShade, 0.5F), {0.1F, 0}, shade(0)));
    p.Stroke(Path::Rectangle({}, size), shade(0.35F), 0.016F).Grain(0.012F, {0.3F, 0.3F}).Grain(0.015F);
  });
}

TextureRef Heading(int page) {
  const Spread& spread = kSpreads[page / 2];
  const bool isLeft = page % 2 == 0;
  // Pages count from 0, two to a spread: page 5 is the right page of spread 2, whose hour is
  // Morning, so its key is "hour 1". Right pages with the same hour share one texture.
  const std::string key = isLeft ? spread.title : "hour " + std::to_string(int(spread.hour));
  return Shared(key, kHeadingSize, 640, WithAlpha(kInk, 0), [&spread, isLeft](Painter& p) {
    const TextStyle style = Centred(0.27F, kInk);
    p.Push(p.Size() / 2.F);
    DrawRules(p, isLeft ? Painter::Measure(spread.title, style).x / 2 + 0.14F : 0.38F);
    if (isLeft) {
      p.Text(spread.title, {}, style);
    } else {
      DrawHour(p, spread.hour);
    }
  });
}

TextureRef Sprig(int spread) {
  // Only the parity of the spread counts, so two textures serve the whole book.
  const Color blossom = spread % 2 == 0 ? Rgb(0x7f8fb5) : kRibbon;
  return Shared("sprig " + std::to_string(spread % 2), {2.4F, 1.5F}, 560, WithAlpha(kLeaf, 0), [blossom](Painter& p) {
    constexpr int kJoints = 9;
    const auto stemAt = [](float t) { return Vec2(0.3F + 1.65F * t, 1.2F - 0.95F * t + 0.3F * t * t); };
    Path stem;
    for (int i = 0; i <= kJoints; ++i) {
      const float t = float(i) / kJoints;
      stem.LineTo(stemAt(t));
      // The first two joints stay bare for the paper strip and the last for the blossom, which
      // leaves seven leaves.
      if (i < 2 || i == kJoints) continue;
      const float length = 0.5F - 0.22F * t;
      // The stem climbs at about -30 degrees at its foot and -12 at its tip. Leaves alternate
      // between -72 and 18, on either side of it, and 14 * t turns them along with the bend.
      p.Push(stemAt(t), (i % 2 == 0 ? -72.F : 18.F) + 14 * t);
      p.Fill(LeafShape(length), Paint::Linear({}, kLeaf * Color(0.8F, 0.8F, 0.8F, 1), {length, 0}, Rgb(0xa3a673)));
      p.Line({}, {length * 0.8F, 0}, WithAlpha(kPaper, 0.5F), 0.008F).Pop();
    }
    p.Stroke(stem, Rgb(0x66683f), 0.018F);
    for (int petal = 0; petal < 7; ++petal)
      p.Push(stemAt(1), float(petal) * 360 / 7).Fill(LeafShape(0.24F), blossom).Pop();
    p.Circle(stemAt(1), 0.05F, kGold).DropShadow(WithAlpha(kShade, 0.3F), 0.015F, {0.006F, 0.012F});
    p.Push(stemAt(0.09F), 58).Rectangle({-0.19F, -0.07F}, {0.38F, 0.14F}, Rgb(0xfaf0d2, 0.75F)).Pop();
  });
}

TextureRef Ribbon() {
  return Shared("ribbon", kRibbonSize, 48, WithAlpha(kRibbon, 0), [](Painter& p) {
    const Vec2 end = p.Size() - 0.01F;
    const Path tail = Path::Polygon({{0.01F, 0}, {end.x, 0}, end, {p.Size().x / 2, end.y - 0.08F}, {0.01F, end.y}});
    p.Fill(tail, Paint::Linear({}, kShade, {0, end.y * 0.7F}, kRibbon));
  });
}

TextureRef PrintCard(const std::string& caption) {
  // The prefix keeps a caption apart from a heading's title, which is a bare key. The caption is
  // captured as a copy because the string passed in may be gone when the card is painted.
  return Shared("print " + caption, kMountSize, 640, WithAlpha(kShade, 0), [caption](Painter& p) {
    constexpr float kBorder = (kPrintSize.x - kPictureSide) / 2;
    p.Push((kMountSize - kPrintSize) / 2.F);
    p.Shadow(Path::Rectangle({0.008F, 0.022F}, kPrintSize), WithAlpha(kShade, 0.55F), 0.05F);
    // The eraser comes last, for it has to cut through both shadow and card. The border is (1.3 -
    // 1.17) / 2 = 0.065, so the window ends at 1.235 and the caption is centred between there and
    // 1.5.
    p.Rectangle({}, kPrintSize, Rgb(0xfdfaf3), 0.012F).Rectangle(Vec2(kBorder), Vec2(kPictureSide), Paint::Eraser());
    p.Text(caption, Vec2(kPrintSize.x, kBorder + kPictureSide + kPrintSize.y) / 2.F, Centred(0.165F, kInk));
  });
}

TextureRef EmptySlot() {
  return Shared("slot", kMountSize, 320, WithAlpha(kInk, 0), [](Painter& p) {
    const Vec2 half = kPrintSize / 2.F - 0.02F;
    p.Push(kMountSize / 2.F).Rectangle(-half, 2.F * half, WithAlpha(kInk, 0.08F));
    const Path corner = Path::Polygon({{0, 0}, {-0.21F, 0}, {-0.17F, -0.05F}, {-0.05F, -0.17F}, {0, -0.21F}});
    // One corner is drawn for the lower right and mirrored by the signs of side into the other
    // three.
    for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
      p.Push((half + 0.015F) * side, 0, side).Fill(corner, WithAlpha(kInk, 0.85F)).Pop();
  });
}

Image LockedPicture() {
  Painter painter({1, 1}, 512);
  DrawUndeveloped(painter, WithAlpha(kPaper, 0.55F));
  return painter.Finish();
}

TextureRef QuestionMark() {
  return Shared("question mark", {1, 1}, 512, Color(1), [](Painter& p) { DrawUndeveloped(p, kGold); });
}

const char* SpreadTitle(int spread) { return kSpreads[spread].title; }

}  // namespace ondrevo::book_art
