/*
 * Paints the building's lettering and pictures into textures. A `Drawing` fills a `Painter` that
 * is measured in hundredths of a unit; `Picture` wraps it in a texture and `Painted` adds its
 * place on a wall. `PaintSigns` picks the signs for a quarter and era, and `Advertisement`
 * composes the billboard's posters round a small device. `SignsOf` and `BillboardPictures` keep
 * what they make in static storage, so the references they return stay valid.
 */
#include "world/building/signs.h"

#include <map>

#include "engine/ui/painter.h"

namespace ondrevo {
namespace {

using namespace palette;

constexpr float kPixelsPerUnit = 128;

using Drawing = std::function<void(Painter&)>;

/// Drawings are in hundredths of a unit.
TextureRef Picture(Vec2 size, Drawing draw) {
  return MakeTexture([size, draw = std::move(draw)] {
    // Only the width is counted in pixels: the fascia, 3.28 wide, gets 419.
    Painter painter(size * 100.0F, int(size.x * kPixelsPerUnit));
    draw(painter);
    return painter.Finish();
  });
}

Sign Painted(Face face, Patch patch, float out, Drawing draw, bool shines = false) {
  return {face, patch, out, Picture(patch.Size(), std::move(draw)), shines};
}

// `at` is the middle of the text. The two outer passes shift sideways by 0.022 of the size, one
// each way, and both shift down by as much, about 0.6 at size 27.
void Letter(Painter& painter, std::string_view text, Vec2 at, float size, Color color) {
  // Gone over twice more, to be as heavy as a sign writer's brush.
  for (const float nudge : {-0.022F, 0.0F, 0.022F})
    painter.Text(text, at + Vec2(nudge * size, std::abs(nudge) * size),
                 {.size = size,
                  .color = color,
                  .align = TextStyle::Align::Centre,
                  .anchor = TextStyle::Anchor::Middle,
                  .bold = true,
                  .lineHeight = 1.1F});
}

/// A sign writer's board: shaded letters inside a ruled line.
Drawing Board(std::string_view text, float size, Color ground, Color letters) {
  // Copies the view and not its letters, so `text` must outlive the drawing, as the string
  // literals passed here do.
  return [=](Painter& p) {
    p.Rectangle({0, 0}, p.Size(), ground).Stroke(Path::Rectangle({3, 3}, p.Size() - 6.0F, 3), letters, 1.2F);
    Letter(p, text, p.Size() / 2.0F + 1.0F, size, Darker(ground, 0.3F));
    Letter(p, text, p.Size() / 2.0F, size, letters);
    p.Grain(0.04F, {30, 3});
  };
}

// Paints no ground, so the fascia shows between the letters. The glow comes from two shadows in
// the gas's colour, a tight one and a wide one, round letters of a paler tint.
Drawing Neon(std::string_view text, float size, Color gas) {
  return [=](Painter& p) {
    Letter(p, text, p.Size() / 2.0F, size, Lighter(gas, 0.65F));
    p.DropShadow(gas, 2).DropShadow(gas, 5);
  };
}

void DrawMural(Painter& p) {
  constexpr std::array kPetals{Coral, White, Blue};
  // The heads zigzag down the wall at (22, 30), (48, 86) and (22, 142), and each flower is painted
  // over the stems of those above.
  for (size_t i = 0; i < kPetals.size(); ++i) {
    const Vec2 head(22 + 26 * float(i % 2), 30 + 56 * float(i));
    p.Stroke(Path().MoveTo(head).CurveTo({head.x, p.Size().y - 30}, {36, p.Size().y}), Moss, 3.5F);
    // Petals reach from 3 to 21 from the head's middle, so the circle of 6 painted last hides
    // their inner ends.
    for (int petal = 0; petal < 7; ++petal)
      p.Push(head, float(petal) * 360 / 7).Fill(Path::Ellipse({12, 0}, {9, 5}), kPetals[i]).Pop();
    p.Circle(head, 6, Wine);
  }
}

Drawing Poster(std::string_view text, Color ground, Color ink) {
  return [=](Painter& p) {
    const Vec2 size = p.Size();
    p.Rectangle({0, 0}, size, Paper).Rectangle({3, 3}, size - 6.0F, ground);
    // The second disc has the ground's colour and sits up and to the right, which leaves a
    // crescent of the first.
    p.Circle({size.x / 2, size.y * 0.36F}, size.x * 0.3F, ink)
        .Circle({size.x * 0.6F, size.y * 0.31F}, size.x * 0.24F, ground);
    Letter(p, text, {size.x / 2, size.y * 0.78F}, 13, ink);
  };
}

std::vector<Sign> PaintSigns(Quarter quarter, Era era) {
  const bool past = era == Era::Past;
  constexpr float kOnFascia = kFasciaDepth + 0.006F;
  switch (quarter) {
    case Quarter::Store:
      if (past) {
        return {Painted(Face::Right, kFascia, kOnFascia, Board("MAY'S  STORE", 27, Forest, Cream)),
                Painted(Face::Left, kFascia, kOnFascia, Board("FRUIT · TEA · BREAD", 22, Forest, Cream))};
      }
      return {Painted(Face::Right, kFascia, kOnFascia, Board("May's Flowers", 29, Cream, Wine)),
              Painted(Face::Left, kFascia, kOnFascia, Board("and everything else", 25, Cream, Wine))};
    case Quarter::Bar:
      if (past) {
        return {Painted(Face::Left, kFascia, kOnFascia, Board("THE  LANTERN  BAR", 25, Ebony, Butter)),
                Painted(Face::Right, kFascia, kOnFascia, Board("ALES · WINES · MUSIC", 22, Ebony, Butter))};
      }
      return {Painted(Face::Left, kFascia, kOnFascia, Neon("Lantern Bar", 29, Pink), true),
              Painted(Face::Right, kFascia, kOnFascia, Neon("open late", 27, Turquoise), true)};
    case Quarter::Entrance:
      // Stands 0.006 before the stone over the door, which `FrontDoor` makes 0.18 deep.
      return {Painted(Face::Left, {1.3F, 2.7F, 2.42F, 2.66F}, 0.186F, Board("ONDREVO", 16, Navy, Cream))};
    case Quarter::PowerBoxCorner:
      return {Painted(Face::Left, {2.1F, 2.6F, 0.42F, 1.1F}, 0.012F,
                      past ? Poster("DANCE", Ink, Cream) : Poster("LIVE", Violet, Yellow)),
              Painted(Face::Left, {2.68F, 3.18F, 0.42F, 1.1F}, 0.012F,
                      past ? Poster("CIRCUS", Cream, Wine) : Poster("SALE", Coral, White))};
    case Quarter::Carrie:
      if (!past) return {Painted(Face::Left, {0.14F, 0.88F, 0.12F, 2.4F}, 0.012F, DrawMural)};
      return {};
    default:
      return {};
  }
}

/// A sun with its rays on the left, for a device to stand before, and the words on the right.
Drawing Advertisement(std::string_view name, std::string_view slogan, Color ground, Color ink, Drawing device) {
  return [=](Painter& p) {
    const Vec2 sun(74, 80);
    p.Rectangle({0, 0}, p.Size(), ground);
    // Each ray is about 14 degrees wide in a step of 30, and its length of 300 reaches beyond the
    // furthest corner, 259 away.
    for (int ray = 0; ray < 12; ++ray)
      p.Push(sun, float(ray) * 30).Fill(Path::Polygon({{0, 0}, {300, -38}, {300, 38}}), WithAlpha(White, 0.14F)).Pop();
    // The origin moves to the sun's middle for the device, and `Pop` below moves it back before
    // the words are placed.
    p.Circle(sun, 56, Cream).Push(sun);
    device(p);
    Letter(p.Pop(), name, {226, 62}, 54, ink);
    Letter(p, slogan, {226, 114}, 20, ink);
    p.Stroke(Path::Rectangle({0, 0}, p.Size()), Paper, 9).Grain(0.035F, {6, 6});
  };
}

// Like the other devices, drawn round the origin to fit the sun's disc of radius 56; the aerial
// ends 55.6 away.
void DrawWireless(Painter& p) {
  p.Rectangle({-40, -26}, {80, 56}, Walnut, 12).Circle({-15, 2}, 18, Sand).Rectangle({10, -14}, {22, 12}, Butter, 3);
  p.Circle({21, 14}, 7, Brass).Line({18, -27}, {34, -44}, Walnut, 3);
}

void DrawTeacup(Painter& p) {
  p.Stroke(Path::Circle({28, 8}, 11), Wine, 5)
      .Fill(Path().ArcTo({-3, -6}, 34, 0, 180).Close(), Wine)
      .Line({-32, 32}, {26, 32}, Wine, 6);
  for (const float x : {-16.0F, -2.0F, 12.0F})
    p.Stroke(Path().MoveTo({x, -14}).CurveTo({x - 9, -24}, {x + 9, -30}, {x, -40}), Grey, 3);
}

void DrawSailingBoat(Painter& p) {
  p.Fill(Path::Polygon({{2, -44}, {2, 14}, {36, 14}}), Red)
      .Fill(Path::Polygon({{-4, -32}, {-4, 14}, {-30, 14}}), Ochre);
  p.Fill(Path::Polygon({{-38, 20}, {38, 20}, {24, 36}, {-26, 36}}), Navy);
}

void DrawHeadphones(Painter& p) {
  // The ear pieces come after the band to cover its ends at (-33, 2) and (33, 2).
  p.Stroke(Path::Arc({0, 2}, 33, 180, 360), Navy, 8)
      .Rectangle({-42, -2}, {21, 36}, Coral, 8)
      .Rectangle({21, -2}, {21, 36}, Coral, 8);
}

}  // namespace

const std::vector<Sign>& SignsOf(Quarter quarter, Era era) {
  static std::map<std::pair<Quarter, Era>, std::vector<Sign>> signs;
  // A quarter without signs keeps its empty list, so it isn't worked out again. A map's entries
  // don't move when others are added, so earlier references hold.
  const auto [entry, added] = signs.try_emplace({quarter, era});
  if (added) entry->second = PaintSigns(quarter, era);
  return entry->second;
}

const std::vector<TextureRef>& BillboardPictures(Era era) {
  const auto poster = [](auto... parts) { return Picture(kBillboardSize, Advertisement(parts...)); };
  // Rows follow the order of `Era`, which is the index below. The first call makes the pictures of
  // both eras.
  static const std::array<std::vector<TextureRef>, kEras.size()> pictures{{
      {poster("KTW", "On air tonight", Rust, Cream, DrawWireless),
       poster("TEA", "Have another", Sand, Ebony, DrawTeacup),
       poster("SEA", "Go by train", Denim, Cream, DrawSailingBoat)},
      {poster("KTW", "The old songs", Teal, Cream, DrawHeadphones),
       poster("Café", "Bring a friend", Mustard, Wine, DrawTeacup),
       poster("Away", "Write home", Coral, White, DrawSailingBoat)},
  }};
  return pictures[int(era)];
}

}  // namespace ondrevo
