/*
 * Paints the pages, the typed code, the note and the badge that the two computers show, each as an
 * image made afresh by its own function. A function opens a painter with a size in page units,
 * draws from back to front, and returns what Finish gives; whatever is drawn later covers what
 * came before. The network's pages are put together from shared pieces: the top bar, which also
 * lays the ground and so comes first, then the profile column, then cards with posts and
 * photographs. Buttons are drawn from area constants that the computers' builder also uses for its
 * colliders, so a button moves in both places when its constant changes.
 */
#include "world/stories/julie_kim_pages.h"

#include "engine/ui/painter.h"
#include "world/kit/palette.h"

namespace ondrevo::pages {
namespace {

using namespace palette;
using enum TextStyle::Align;
using enum TextStyle::Anchor;

// Two pixels for each unit of a page 560 wide, the width that the desktop's taskbar fills.
// PaintEntry keeps the same ratio, with 368 for its four places of 46 units.
constexpr int kPixels = 1120;
/// The network's own colours: a warm stoop in the evening.
constexpr Color kBrand = Rgb(0xe0704f);
constexpr Color kPaper = Rgb(0xf6f1e8);
constexpr Color kCard = Rgb(0xfffdf8);
constexpr Color kText = Rgb(0x2d2a32);
constexpr Color kQuiet = Rgb(0x8c8790);
constexpr Color kJuliesCoat = Rgb(0xf7c72a);
constexpr Color kJuliesHair = Rgb(0xc9692f);
constexpr Color kKimsBow = Rgb(0xdd4a94);

// For plain text only: alignment, anchor and wrapping keep their defaults, so callers that need
// those write the style out in full.
TextStyle Words(float size, Color color = kText, bool bold = false) {
  return {.size = size, .color = color, .bold = bold};
}

/// The network's sign: a little house with a heart for a door.
void Logo(Painter& p, Vec2 at, float size, Color house, Color heart) {
  // The sign is drawn on a grid of 20 by 20 with its top left corner at the given point. A size of
  // 22 scales it by 1.1. To centre it, callers subtract half the size, as Desktop does with 19 for
  // 38.
  p.Push(at, 0, Vec2(size / 20));
  p.Fill(Path::Polygon({{0, 9}, {10, 0}, {20, 9}, {17, 9}, {17, 20}, {3, 20}, {3, 9}}), house);
  // Two circles and a triangle make the heart. Given the colour of the ground behind the sign, as
  // both callers do, it looks cut out of the house.
  p.Circle({8.2F, 12.5F}, 2.4F, heart).Circle({11.8F, 12.5F}, 2.4F, heart);
  p.Fill(Path::Polygon({{5.9F, 13.4F}, {14.1F, 13.4F}, {10, 18}}), heart);
  p.Pop();
}

/// The bar along the top of every page, with its close icon.
void TopBar(Painter& p, std::string_view who) {
  // Covers the whole page, so anything painted before the bar would be lost.
  p.Rectangle({}, kPage, kPaper);
  p.Rectangle({}, {kPage.x, 36}, kBrand);
  Logo(p, {12, 7}, 22, White, kBrand);
  p.Text("stoop", {42, 18}, {.size = 20, .color = White, .anchor = Middle, .bold = true});
  p.Text(who, {500, 18}, {.size = 12, .color = White, .align = Right, .anchor = Middle});
  // The cross is centred on the same area that gets the collider, so the two stay together if the
  // area moves.
  const Vec2 middle = kCloseIcon.topLeft + kCloseIcon.size / 2.0F;
  p.Circle(middle, 11, WithAlpha(White, 0.25F));
  p.Line(middle - Vec2(5), middle + Vec2(5), White, 2.5F).Line(middle + Vec2(-5, 5), middle + Vec2(5, -5), White, 2.5F);
}

/// A round portrait: ginger pigtails and a sunflower coat for Julie, a black bob and a magenta bow for Kim.
void Avatar(Painter& p, Vec2 centre, float radius, bool julie, bool grownUp = true) {
  const float r = radius;
  p.Circle(centre, r, julie ? Rgb(0xd9ecf2) : Rgb(0xf4e0ea));
  // From here the origin is the portrait's centre and 20 units are its radius: with a radius of 30
  // the scale is 1.5, and hair of radius 10 comes out as 15. The disc above is drawn before this,
  // in the page's own units. Nothing clips the figure to the disc: the coat's corner at (14, 20)
  // lies about 24 from the centre.
  p.Push(centre, 0, Vec2(r / 20));
  const Color skin = julie ? Rgb(0xf1cdb3) : Rgb(0xd8a47f);
  if (julie) {
    p.Fill(Path::Polygon({{-14, 20}, {-12, 8}, {12, 8}, {14, 20}}), kJuliesCoat);
    p.Circle({0, -3}, 9, skin);
    // Hair goes over the head, so it has to follow the skin.
    p.Fill(Path::Arc({0, -4}, 10, 180, 360), kJuliesHair);
    // Pigtails for the girl, a bun for the grown woman. Kim's portrait has no such choice and
    // ignores the flag.
    if (!grownUp) p.Circle({-11, 0}, 4, kJuliesHair).Circle({11, 0}, 4, kJuliesHair);
    if (grownUp) p.Circle({0, -13}, 4.5F, kJuliesHair);
  } else {
    p.Fill(Path::Polygon({{-14, 20}, {-12, 8}, {12, 8}, {14, 20}}), kKimsBow);
    p.Circle({0, -3}, 9, skin);
    // One outline goes round the outside of the bob and back along its inside, leaving the face
    // open between x -8 and 8 below the fringe at -6.
    p.Fill(Path::Polygon(
               {{-11, 4}, {-11, -8}, {-6, -13}, {6, -13}, {11, -8}, {11, 4}, {8, 4}, {8, -6}, {-8, -6}, {-8, 4}}),
           Ink);
    p.Fill(Path::Polygon({{6, -12}, {15, -17}, {15, -7}}), kKimsBow)
        .Fill(Path::Polygon({{6, -12}, {1, -19}, {0, -9}}), kKimsBow);
  }
  p.Pop();
}

/// A rounded white card for a post.
void Card(Painter& p, Vec2 topLeft, Vec2 size) {
  // The shadow is the same shape 2 units lower, so a card needs that much room below its given
  // size.
  p.Rectangle(topLeft + Vec2(0, 2), size, WithAlpha(Ink, 0.08F), 8).Rectangle(topLeft, size, kCard, 8);
}

/// The photograph that Kim takes on the roof: her family under a kite, the water tower behind them.
void RoofPhoto(Painter& p, Vec2 topLeft, Vec2 size) {
  // Drawn on a grid of 200 by 130 and stretched to the size asked for, each axis by itself. A size
  // of another proportion would turn the round heads into ovals.
  p.Push(topLeft, 0, size / Vec2(200, 130));
  p.Rectangle({}, {200, 130}, Paint::Linear({0, 0}, Rgb(0x9fc7dd), {0, 100}, Rgb(0xf4d8b4)));
  p.Rectangle({118, 30}, {42, 46}, Rgb(0x8f6a4e)).Fill(Path::Polygon({{112, 32}, {139, 14}, {166, 32}}), Rgb(0x6b4a36));
  p.Line({124, 76}, {124, 96}, Rgb(0x6b4a36), 3).Line({154, 76}, {154, 96}, Rgb(0x6b4a36), 3);
  p.Rectangle({0, 96}, {200, 34}, Rgb(0xb7a897)).Rectangle({0, 92}, {200, 6}, Rgb(0x9d8e7e));
  // Kim, her husband and the kid, from behind, with the kite's string in the child's hand.
  const auto person = [&p](Vec2 foot, float height, Color coat, Color hair) {
    p.Rectangle(foot - Vec2(height * 0.14F, height * 0.78F), {height * 0.28F, height * 0.78F}, coat, 4);
    p.Circle(foot - Vec2(0, height * 0.88F), height * 0.13F, hair);
  };
  person({58, 118}, 62, kKimsBow, Ink);
  p.Fill(Path::Polygon({{60, 58}, {68, 53}, {68, 62}}), kKimsBow);
  person({84, 118}, 70, Slate, Ink);
  person({106, 118}, 40, Orange, Ink);
  p.Stroke(Path::Polyline({{108, 84}, {128, 60}, {146, 36}, {160, 22}}), WithAlpha(Ink, 0.6F), 1);
  // Painted after the string, so the kite covers the end at (160, 22) that lies inside it.
  p.Fill(Path::Polygon({{160, 8}, {172, 20}, {160, 34}, {148, 20}}), Red);
  p.Pop();
  p.Rectangle(topLeft, size, WithAlpha(White, 0), 2);
}

/// The two women, arms about each other, at the door of the bar where they played as girls.
void TogetherPhoto(Painter& p, Vec2 topLeft, Vec2 size) {
  // The same grid of 200 by 130 as the roof's photograph. Both callers ask for 300 by 195, an even
  // scale of 1.5.
  p.Push(topLeft, 0, size / Vec2(200, 130));
  p.Rectangle({}, {200, 130}, Paint::Linear({0, 0}, Rgb(0xe8c9a0), {0, 130}, Rgb(0xb98b6a)));
  p.Rectangle({24, 14}, {152, 22}, Rgb(0x3b2f3a), 3);
  p.Text("THE BAR", {100, 25}, {.size = 13, .color = Rgb(0xf6c86a), .align = Centre, .anchor = Middle, .bold = true});
  p.Rectangle({60, 44}, {80, 86}, Rgb(0x5a4034));
  p.Rectangle({68, 70}, {30, 60}, kJuliesCoat, 6).Circle({83, 60}, 10, Rgb(0xf1cdb3)).Circle({83, 53}, 7, kJuliesHair);
  p.Rectangle({100, 72}, {30, 58}, kKimsBow, 6).Circle({115, 62}, 10, Rgb(0xd8a47f));
  p.Fill(Path::Arc({115, 61}, 11, 180, 360), Ink);
  // The arms come after both figures because they cross the gap between the coats, from 98 to 100,
  // and must lie on top of each.
  p.Line({96, 84}, {106, 88}, Rgb(0xd8a47f), 5).Line({104, 84}, {94, 88}, Rgb(0xf1cdb3), 5);
  for (const Vec2 heart : {Vec2(40, 60), Vec2(160, 56), Vec2(150, 90)}) {
    p.Circle(heart - Vec2(3, 0), 3.5F, Rose).Circle(heart + Vec2(3, 0), 3.5F, Rose);
    p.Fill(Path::Polygon({heart + Vec2(-6.2F, 1), heart + Vec2(6.2F, 1), heart + Vec2(0, 8)}), Rose);
  }
  p.Pop();
}

/// The building in a few lines, with one flat lit: where the one tagged lives.
void BuildingSign(Painter& p, Vec2 topLeft, int litFloorFromBottom, bool litOnLeft) {
  // No scale is applied, so the sign is always 44 by 60 units.
  p.Push(topLeft);
  p.Rectangle({0, 0}, {44, 60}, Rgb(0xe9ddd0), 3).Rectangle({0, 0}, {44, 5}, Rgb(0xb08c72), 2);
  for (int floor = 1; floor <= 5; ++floor) {
    for (int side = 0; side < 2; ++side) {
      // Floors count from 1 at the ground, and side 0 is the left. With floor 3 and left, only the
      // window at x 7, y 60 - 33 - 2 = 25 is lit; a floor outside 1 to 5 lights none.
      const bool lit = floor == litFloorFromBottom && (side == 0) == litOnLeft;
      p.Rectangle({7 + 18.0F * float(side), 60 - 11.0F * float(floor) - 2}, {12, 7}, lit ? kJuliesCoat : Rgb(0x9fb2bf),
                  1);
    }
  }
  p.Pop();
}

/// Somebody's post: the portrait, the name, a line or two, and maybe a picture below.
void Post(Painter& p, Vec2 topLeft, float width, bool byJulie, std::string_view name, std::string_view words) {
  Avatar(p, topLeft + Vec2(22, 22), 16, byJulie);
  p.Text(name, topLeft + Vec2(46, 8), Words(13, kText, true));
  // The text starts 46 in from the left, and the width less 56 leaves 10 free on the right: 350
  // for a post 406 wide.
  p.Text(words, topLeft + Vec2(46, 26), {.size = 11.5F, .color = kText, .wrapWidth = width - 56});
}

/// The left column of a page: whose page it is, and the neighbours.
void Profile(Painter& p, bool julie) {
  // The column ends at x 130, and the pages' own content begins 12 further on, at 142 or a little
  // after. Everything in the column is centred on 71: the sign, 44 wide, therefore starts at 49.
  Card(p, {12, 48}, {118, 290});
  Avatar(p, {71, 92}, 30, julie);
  p.Text(julie ? "Julie" : "Kim", {71, 130}, {.size = 15, .color = kText, .align = Centre, .bold = true});
  p.Text(julie ? "Floor 3" : "Floor 5", {71, 150}, {.size = 11, .color = kQuiet, .align = Centre});
  BuildingSign(p, {49, 172}, julie ? 3 : 5, true);
  p.Text("neighbours", {71, 246}, {.size = 10, .color = kQuiet, .align = Centre});
  for (int i = 0; i < 4; ++i)
    p.Circle({32 + 26.0F * float(i), 272}, 10, std::array{Sage, Sky, Peach, Lilac}[size_t(i)]);
}

/// The feed's page before anything has happened: neighbours' small news.
void QuietFeed(Painter& p, Vec2 topLeft) {
  Card(p, topLeft, {400, 110});
  p.Circle(topLeft + Vec2(22, 22), 16, Sage);
  p.Text("Ground floor store", topLeft + Vec2(46, 8), Words(13, kText, true));
  p.Text("Fresh bread until six.", topLeft + Vec2(46, 26), Words(11.5F));
  p.Rectangle(topLeft + Vec2(46, 48), {120, 48}, Rgb(0xe9c58f), 4).Circle(topLeft + Vec2(80, 72), 14, Rgb(0xc98a4b));
  // The second card starts 122 down, which is the first one's height of 110 and a gap of 12.
  Card(p, topLeft + Vec2(0, 122), {400, 70});
  p.Circle(topLeft + Vec2(22, 144), 16, Sky);
  p.Text("Floor 2", topLeft + Vec2(46, 130), Words(13, kText, true));
  p.Text("Has anybody seen a grey cat?", topLeft + Vec2(46, 148), Words(11.5F));
}

/// Kim's post, as it stands on anybody's page once it is out.
void KimsPost(Painter& p, Vec2 topLeft, bool tagged) {
  Card(p, topLeft, {400, 250});
  Post(p, topLeft, 400, false, "Kim", "Back on the roof where I flew kites as a girl.\nJulie, do you remember me?");
  RoofPhoto(p, topLeft + Vec2(46, 66), {200, 130});
  // The tag: Julie, and which flat is hers.
  p.Rectangle(topLeft + Vec2(262, 70), {124, 120}, tagged ? Rgb(0xfff1c9) : kPaper, 8);
  p.Text("with", topLeft + Vec2(324, 78), {.size = 10, .color = kQuiet, .align = Centre});
  // The last argument asks for Julie with her pigtails, unlike the portrait in her profile.
  Avatar(p, topLeft + Vec2(300, 118), 18, true, false);
  BuildingSign(p, topLeft + Vec2(328, 96), 3, true);
  p.Text("Julie, floor 3", topLeft + Vec2(324, 164), {.size = 11.5F, .color = kText, .align = Centre, .bold = true});
}

}  // namespace

Image PaintKeypad() {
  Painter p(kPage, kPixels, kPaper);
  p.Rectangle({}, kPage, Paint::Linear({0, 0}, Rgb(0x35576b), {0, 350}, Rgb(0x7b5c7a)));
  p.Text("Hello, Kim", {150, 40}, {.size = 22, .color = White, .align = Centre, .bold = true});
  p.Text("Enter your code", {150, 70}, {.size = 13, .color = WithAlpha(White, 0.8F), .align = Centre});
  // Her own note stuck to the screen: the code is on her phone, which she left in the roof garden.
  p.Push({150, 210}, -4);
  // Until the matching Pop, the origin is the middle of the tilted note, which reaches 96 to each
  // side and 92 up and down.
  p.Rectangle({-96, -92}, {192, 184}, Rgb(0xfff0a6), 3).DropShadow(WithAlpha(Ink, 0.35F), 5, {2, 3});
  p.Text("code?", {-80, -80}, {.size = 18, .color = Navy, .bold = true});
  // The house as it stands: five floors under the flat roof, numbered up its side, her own at the top.
  constexpr float kLeft = -6;
  constexpr float kWidth = 58;
  constexpr float kRoof = -30;
  constexpr float kStorey = 22;
  // Five storeys of 22 below a roof at -30 put the ground at 80, which leaves 12 of the note
  // beneath it.
  const float ground = kRoof + 5 * kStorey;
  p.Fill(Path::Polygon({{kLeft, ground}, {kLeft, kRoof}, {kLeft + kWidth, kRoof}, {kLeft + kWidth, ground}}),
         WithAlpha(Navy, 0.08F));
  // An open line, up one wall, across the roof and down the other; the ground line that follows
  // closes the house.
  p.Stroke(Path::Polyline({{kLeft, ground}, {kLeft, kRoof}, {kLeft + kWidth, kRoof}, {kLeft + kWidth, ground}}), Navy,
           2);
  p.Line({kLeft - 6, kRoof}, {kLeft + kWidth + 6, kRoof}, Navy, 2).Line({-40, ground}, {80, ground}, Navy, 2);
  for (int floor = 1; floor <= 5; ++floor) {
    // Floors are counted up from the ground: floor 1 has its top at 58, and floor 5 at -30,
    // exactly the roof.
    const float top = ground - kStorey * float(floor);
    const bool hers = floor == 5;
    for (int window = 0; window < 2; ++window) {
      p.Rectangle({kLeft + 10 + 26 * float(window), top + 7}, {12, 9}, hers && window == 0 ? Red : Navy, 1);
    }
    p.Text(std::to_string(floor), {kLeft + kWidth + 11, top + 11},
           {.size = 9, .color = hers ? Red : Navy, .align = Centre, .anchor = Middle, .bold = true});
  }
  // The way: out of her window, up the stair to the phone on the roof.
  const Vec2 window{kLeft + 16, kRoof + 11.5F};
  // The dot is the middle of the red window, which starts at (4, -23) and is 12 by 9: (10, -18.5).
  // Change the window's offsets above and this point has to follow.
  p.Circle(window, 4, Red);
  p.Text("me", {-32, kRoof + 14}, {.size = 12, .color = Red, .bold = true});
  // The way goes left through the wall to x -28, up past the roof to y -44 and back right to 4,
  // where the arrow's head takes over and ends 4 short of the phone.
  p.Stroke(Path::Polyline({window, {-28, window.y}, {-28, kRoof - 14}, {4, kRoof - 14}}), Red, 2.5F);
  p.Fill(Path::Polygon({{4, kRoof - 20}, {14, kRoof - 14}, {4, kRoof - 8}}), Red);
  p.Rectangle({18, kRoof - 30}, {16, 28}, Coral, 3).Rectangle({21, kRoof - 26}, {10, 18}, Ink, 1);
  p.Text("7?", {26, kRoof - 17}, {.size = 7, .color = White, .align = Centre, .anchor = Middle, .bold = true});
  p.Text("phone!", {38, kRoof - 34}, {.size = 14, .color = Navy, .bold = true});
  p.Pop();
  // The keys.
  p.Rectangle({296, 36}, {204, 302}, WithAlpha(Ink, 0.25F), 12);
  p.Rectangle(kEntry.topLeft, kEntry.size, WithAlpha(White, 0.92F), 8);
  // There is no key for zero. The builder's loop over the colliders runs over the same 1 to 9 and
  // the same KeyOf, so the two loops have to change together.
  for (int digit = 1; digit <= 9; ++digit) {
    const Area key = KeyOf(digit);
    p.Rectangle(key.topLeft, key.size, WithAlpha(White, 0.85F), 10);
    p.Text(std::to_string(digit), key.topLeft + key.size / 2.0F,
           {.size = 24, .color = Ink, .align = Centre, .anchor = Middle, .bold = true});
  }
  p.Rectangle(kClearKey.topLeft, kClearKey.size, WithAlpha(White, 0.6F), 10);
  p.Text("Clear", kClearKey.topLeft + kClearKey.size / 2.0F,
         {.size = 16, .color = Ink, .align = Centre, .anchor = Middle, .bold = true});
  p.Rectangle(kSubmitKey.topLeft, kSubmitKey.size, Rgb(0x5fae7d), 10);
  p.Text("OK", kSubmitKey.topLeft + kSubmitKey.size / 2.0F,
         {.size = 16, .color = White, .align = Centre, .anchor = Middle, .bold = true});
  return p.Finish();
}

Image PaintEntry(const std::string& digits) {
  Painter p(kEntry.size, 368);
  // Its own white field, the same as the keypad's, so that the digits read wherever the texture is laid.
  p.Rectangle({0, 0}, kEntry.size, White, 8);
  // Always four places, centred at 23, 69, 115 and 161. For "12" the first two hold digits and the
  // others a dash; an empty string gives four dashes, and anything after the fourth character is
  // not drawn.
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 middle{23 + 46 * float(i), 22};
    if (i < digits.size()) {
      p.Text(digits.substr(i, 1), middle, {.size = 30, .color = Navy, .align = Centre, .anchor = Middle, .bold = true});
    } else {
      // The faint places of the digits still to come.
      p.Rectangle(middle + Vec2(-12, 12), {24, 3}, WithAlpha(Ink, 0.3F), 1.5F);
    }
  }
  return p.Finish();
}

Image PaintStickyNote() {
  // The keypad's note, small: the house with its five floors and flat roof, hers at the top, the phone above it.
  Painter p({40, 40}, 128, Rgb(0xfff0a6));
  p.Stroke(Path::Polyline({{6, 36}, {6, 13}, {22, 13}, {22, 36}}), Navy, 1.5F).Line({3, 13}, {25, 13}, Navy, 1.5F);
  // Here the floors count down from the roof, so 0 is the top one, the opposite of the keypad's
  // drawing. The lowest windows end at 14.6 + 17.6 + 2.4 = 34.6, just above the walls' feet at 36.
  for (int floor = 0; floor < 5; ++floor) {
    for (const float x : {9.0F, 16.0F})
      p.Rectangle({x, 14.6F + 4.4F * float(floor)}, {3, 2.4F}, floor == 0 && x > 10 ? Red : Navy);
  }
  p.Rectangle({8, 2}, {7, 11}, Coral, 1.5F).Line({18, 16}, {18, 6}, Red, 1.5F);
  p.Fill(Path::Polygon({{15, 7}, {18, 2}, {21, 7}}), Red);
  p.Text("code", {31, 25}, {.size = 7, .color = Navy, .align = Centre, .bold = true});
  return p.Finish();
}

Image PaintBadge() {
  Painter p({30, 30}, 64);
  // The disc leaves a margin of 2 on each side. No ground colour is given to the painter, and the
  // badge's material blends by alpha.
  p.Circle({15, 15}, 13, Red)
      .Text("1", {15, 15}, {.size = 17, .color = White, .align = Centre, .anchor = Middle, .bold = true});
  return p.Finish();
}

namespace {

// The flag picks only the owner's name and one label; the two colours of the sky come from the
// caller.
Image Desktop(Color top, Color bottom, bool julie) {
  Painter p(kPage, kPixels);
  p.Rectangle({}, kPage, Paint::Linear({0, 0}, top, {0, 350}, bottom));
  p.Fill(Path::Polygon({{0, 350}, {0, 270}, {140, 220}, {300, 262}, {430, 210}, {560, 250}, {560, 350}}),
         WithAlpha(Ink, 0.18F));
  // The middle of the icon's tile, measured from the area's corner: the tile covers 10 to 70
  // across and 6 to 66 down within the area, with its label below. Of the desktop's icons, this is
  // the one that the builder gives a collider.
  const Vec2 icon = kNetworkIcon.topLeft + Vec2(40, 36);
  p.Rectangle(icon - Vec2(30), Vec2(60), kBrand, 14);
  Logo(p, icon - Vec2(19), 38, White, kBrand);
  p.Text("stoop", icon + Vec2(0, 44), {.size = 13, .color = White, .align = Centre, .bold = true});
  const auto other = [&p](Vec2 at, Color color, std::string_view label) {
    p.Rectangle(at - Vec2(24), Vec2(48), color, 10);
    p.Text(label, at + Vec2(0, 38), {.size = 11, .color = White, .align = Centre});
  };
  other({80, 200}, Rgb(0x6f8fb0), julie ? "recipes" : "drawings");
  other({80, 276}, Rgb(0x8bab6a), "photos");
  p.Rectangle({0, 330}, {560, 20}, WithAlpha(Ink, 0.4F));
  p.Text(julie ? "Julie" : "Kim", {548, 340}, {.size = 11, .color = White, .align = Right, .anchor = Middle});
  return p.Finish();
}

}  // namespace

Image PaintKimsDesktop() { return Desktop(Rgb(0x4a7f8c), Rgb(0xe8b38f), false); }
Image PaintJuliesDesktop() { return Desktop(Rgb(0x8c6f9e), Rgb(0xf0cf9a), true); }

Image PaintKimBeforePost() {
  Painter p(kPage, kPixels);
  TopBar(p, "Kim");
  Profile(p, false);
  Card(p, {142, 48}, {406, 290});
  p.Text("New post", {158, 60}, Words(14, kText, true));
  Avatar(p, {172, 102}, 16, false);
  // KimsPost carries the same words. Change both, or the draft and the finished post will differ.
  p.Text("Back on the roof where I flew kites as a girl.\nJulie, do you remember me?", {196, 88},
         {.size = 12, .color = kText, .wrapWidth = 340});
  RoofPhoto(p, {196, 132}, {200, 130});
  p.Rectangle({408, 140}, {124, 104}, kPaper, 8);
  p.Text("tag a friend", {470, 148}, {.size = 10, .color = kQuiet, .align = Centre});
  Avatar(p, {446, 192}, 18, true, false);
  BuildingSign(p, {474, 168}, 3, true);
  p.Text("Julie, floor 3", {470, 226}, {.size = 11, .color = kText, .align = Centre, .bold = true});
  p.Rectangle(kPostButton.topLeft, kPostButton.size, kBrand, 18);
  p.Text("Post", kPostButton.topLeft + kPostButton.size / 2.0F,
         {.size = 16, .color = White, .align = Centre, .anchor = Middle, .bold = true});
  return p.Finish();
}

Image PaintKimAfterPost() {
  Painter p(kPage, kPixels);
  TopBar(p, "Kim");
  Profile(p, false);
  KimsPost(p, {142, 48}, true);
  // The post's card ends at 48 + 250 = 298, so this line stands on the paper beneath it.
  p.Text("Posted", {350, 314}, {.size = 12, .color = Rgb(0x5fae7d), .align = Centre, .bold = true});
  return p.Finish();
}

Image PaintKimReply() {
  Painter p(kPage, kPixels);
  TopBar(p, "Kim");
  Profile(p, false);
  // This card ends at 168, and the older post follows after the usual gap of 12, at 180.
  Card(p, {142, 48}, {406, 120});
  Post(p, {142, 48}, 406, true, "Julie", "Kim! Of course I remember. I'm coming down.\nMeet me where we used to play?");
  p.Rectangle({188, 110}, {150, 44}, kPaper, 8);
  p.Text("outside the bar", {263, 132}, {.size = 12, .color = kText, .align = Centre, .anchor = Middle, .bold = true});
  // At this height the post runs off the page: its photograph starts at 246, so 104 of its 130
  // units are seen, like a feed that goes on below.
  KimsPost(p, {142, 180}, false);
  return p.Finish();
}

Image PaintKimTogether() {
  Painter p(kPage, kPixels);
  TopBar(p, "Kim");
  Profile(p, false);
  Card(p, {142, 48}, {406, 290});
  Post(p, {142, 48}, 406, false, "Kim", "Together again, after all these years.");
  // The photograph ends at 291, inside the card that ends at 338. Julie's version of this page
  // uses the strip between them for a line of text.
  TogetherPhoto(p, {196, 96}, {300, 195});
  return p.Finish();
}

Image PaintJulieNothingNew() {
  Painter p(kPage, kPixels);
  TopBar(p, "Julie");
  Profile(p, true);
  // The cards are 400 wide from 144, so the line below them is centred on 344.
  QuietFeed(p, {144, 48});
  p.Text("Nothing new from your neighbours", {344, 300}, {.size = 12, .color = kQuiet, .align = Centre});
  return p.Finish();
}

Image PaintJulieSeesThePost() {
  Painter p(kPage, kPixels);
  TopBar(p, "Julie");
  Profile(p, true);
  // The notice covers y 44 to 64, and the post is moved down to 72 to clear it; the post still
  // ends on the page, at 322.
  p.Rectangle({142, 44}, {406, 20}, Rgb(0xfff1c9), 6);
  p.Text("Kim, floor 5, tagged you in a photo", {345, 54},
         {.size = 11, .color = kText, .align = Centre, .anchor = Middle});
  KimsPost(p, {142, 72}, true);
  return p.Finish();
}

Image PaintJulieGoesDown() {
  Painter p(kPage, kPixels);
  TopBar(p, "Julie");
  Profile(p, true);
  Card(p, {142, 48}, {406, 120});
  Post(p, {142, 48}, 406, true, "Julie", "Taking Mum downstairs. Kim is back!");
  // Aligned right, so the words end at 528, 20 inside the card's edge at 548.
  p.Text("Seen by Kim", {528, 150}, {.size = 10, .color = kQuiet, .align = Right});
  KimsPost(p, {142, 180}, false);
  return p.Finish();
}

Image PaintJulieTogether() {
  Painter p(kPage, kPixels);
  TopBar(p, "Julie");
  Profile(p, true);
  Card(p, {142, 48}, {406, 290});
  // The post is Kim's on this page too, so it must match the one in PaintKimTogether in words and
  // picture.
  Post(p, {142, 48}, 406, false, "Kim", "Together again, after all these years.");
  TogetherPhoto(p, {196, 96}, {300, 195});
  p.Text("Julie and Mum like this", {345, 312}, {.size = 11, .color = kQuiet, .align = Centre});
  return p.Finish();
}

}  // namespace ondrevo::pages
