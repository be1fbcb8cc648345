/*
 * Draws the interface's icons from paths in code. A glyph is a plain function that draws about the
 * origin; the sprite makers choose a size and put a ring, disc, shadow or scale around it. Centred
 * moves the origin to the middle of the picture and Shadowed adds a soft shadow to that, and most
 * of the makers go through one of them. A sprite keeps its drawing as a function, so the closures
 * hold their own copies of letters and sizes. Shade and HeartCursor paint textures with a chosen
 * number of pixels instead.
 */
#include "world/ui/icons.h"

#include "engine/platform/application.h"
#include "engine/ui/painter.h"

namespace ondrevo::icons {
namespace {

// Half of this is 44. The lettered disc reaches 25 + 12 = 37 from the middle along either axis,
// which leaves 7 for the shadow.
constexpr float kRoundSize = 88;
constexpr float kRingRadius = 31;
constexpr float kSmallSize = 44;
/// The room that a pill leaves around itself for its shadow.
constexpr float kPillBorder = 6;
// Dense enough that a button holds its own over a newspaper stand or a lit window.
const Color kGlass = WithAlpha(kInk, 0.46F);
const Color kGlow = WithAlpha(kWhite, 0.24F);

// Callers often pass the result of Push as the painter. The Pop is still theirs to make.
void Draw(Painter& p, const Path& path) { p.Stroke(path, kWhite, kLine); }

void Letter(Painter& p, std::string_view text, Vec2 at, float size, Color color = kWhite) {
  p.Text(text, at,
         {.size = size,
          .color = color,
          .align = TextStyle::Align::Centre,
          .anchor = TextStyle::Anchor::Middle,
          .bold = true});
}

/// A sprite that is drawn about its middle.
Sprite Centred(Vec2 size, Sprite::Drawing draw) {
  return {size, [draw = std::move(draw)](Painter& p) {
            p.Push(p.Size() / 2.F);
            // The drawing must undo every Push that it makes, or the Pop after it would restore
            // the wrong state.
            draw(p);
            p.Pop();
          }};
}

Sprite Shadowed(Vec2 size, Sprite::Drawing draw) {
  return Centred(size, [draw = std::move(draw)](Painter& p) {
    draw(p);
    // The shadow is asked for once the drawing is done, so that it has the finished shapes to fall
    // from.
    p.DropShadow(WithAlpha(kInk, 0.55F), 3, {0, 1});
  });
}

void Ring(Painter& p, float radius) {
  p.Circle({}, radius, kGlass);
  Draw(p, Path::Circle({}, radius));
}

// The platform is looked at when the picture is drawn, not when the sprite is made. A sprite made
// with "Y" shows Y on a desktop and X on the console.
void LetteredDisc(Painter& p, std::string_view letter, Vec2 at) {
  // Letters name a desktop pad's buttons. The console's has its X and Y the other way round.
  if (Application::Get().platform == Platform::Console && (letter == "X" || letter == "Y"))
    letter = letter == "X" ? "Y" : "X";
  p.Circle(at, 12, kWhite);
  Letter(p, letter, at, 17, kInk);
}

Path PillShape(Vec2 size) {
  // The size includes the border on both sides. A pill of 200 by 52 is drawn as 188 by 40, and a
  // corner radius of half that height, 20, makes the ends full half circles.
  const Vec2 inner = size - 2 * kPillBorder;
  return Path::Rectangle(-inner / 2.F, inner, inner.y / 2);
}

}  // namespace

void Cross(Painter& p) { Draw(p, Path::Line({-10, -10}, {10, 10}).Add(Path::Line({10, -10}, {-10, 10}))); }

void Tick(Painter& p) { Draw(p, Path::Polyline({{-13, 1}, {-4, 10}, {13, -9}})); }

void Prints(Painter& p) {
  // White cannot hide white, so the print behind is just the open line of the edges that show past
  // the one in front.
  Draw(p.Push({-3, -1}, -14), Path::Polyline({{-9, 14}, {-13, 14}, {-13, -15}, {6, -15}}));
  p.Pop().Push({3, 1}, 8);
  // The hole leaves a frame of 2.5 at the top and sides and 8.5 at the bottom, like an instant
  // print.
  p.Fill(Path::Rectangle({-13, -15}, {26, 31}, 2).AddHole(Path::Rectangle({-10.5F, -12.5F}, {21, 20})), kWhite);
  p.Fill(Path::Polygon({{-11, 8}, {-11, 4}, {-4, -4}, {1, 2}, {5, -1}, {11, 5}, {11, 8}}), kWhite);
  p.Circle({5, -7}, 2.3F, kWhite).Pop();
}

void Sliders(Painter& p) {
  for (const Vec2 knob : {Vec2(5, -10), Vec2(-6, 0), Vec2(3, 10)}) {
    Draw(p, Path::Line({-14, knob.y}, {14, knob.y}));
    p.Circle(knob, 3.8F, kWhite);
  }
}

void PhotoCamera(Painter& p) {
  Draw(p, Path::Rectangle({-17, -9}, {34, 22}, 4));
  Draw(p, Path::Polyline({{-7, -9}, {-4.5F, -14}, {4.5F, -14}, {7, -9}}));
  Draw(p, Path::Circle({0, 2}, 6));
}

void ZoomOut(Painter& p) {
  Draw(p, Path::Circle({-3, -3}, 11).Add(Path::Line({5, 5}, {14, 14})).Add(Path::Line({-8, -3}, {2, -3})));
}

void ZoomIn(Painter& p) {
  ZoomOut(p);
  // The upright is 10 long and centred on the lens at (-3, -3), like the bar that ZoomOut draws,
  // so the two make an even plus.
  Draw(p, Path::Line({-3, -8}, {-3, 2}));
}

void Back(Painter& p) { Draw(p, Path::Polyline({{4, -12}, {-7, 0}, {4, 12}})); }

void Forward(Painter& p) { Draw(p, Path::Polyline({{-4, -12}, {7, 0}, {-4, 12}})); }

void Padlock(Painter& p) {
  Draw(p, Path::Rectangle({-11, -3}, {22, 17}, 3));
  // With y pointing down, angles run clockwise from the right, so 180 to 360 passes over the top.
  Draw(p, Path().MoveTo({-6.5F, -3}).ArcTo({0, -8}, 6.5F, 180, 360).LineTo({6.5F, -3}));
  p.Circle({0, 5.5F}, 2.3F, kWhite);
}

void Hourglass(Painter& p) {
  // Half a turn lays the curve on itself and carries the bottom bar to the top. The other side of
  // the glass is the mirrored curve drawn after the loop.
  for (const float turn : {0.F, 180.F}) {
    Draw(p.Push({}, turn),
         Path().MoveTo({-8, -14}).CurveTo({-8, -2}, {8, 2}, {8, 14}).MoveTo({-11, 14}).LineTo({11, 14}));
    p.Pop();
  }
  Draw(p, Path().MoveTo({8, -14}).CurveTo({8, -2}, {-8, 2}, {-8, 14}));
  p.Fill(Path::Polygon({{0, 6}, {6, 13}, {-6, 13}}), kWhite);
}

void Mouse(Painter& p) {
  Draw(p, Path::Rectangle({-11, -17}, {22, 34}, 11)
              .Add(Path::Line({-11, -2}, {11, -2}))
              .Add(Path::Line({0, -17}, {0, -2})));
  // Fills the left button. The arc has the same centre height and radius as the rounded corner of
  // the body, -17 + 11 = -6, so the fill follows the outline.
  p.Fill(Path().MoveTo({0, -2}).LineTo({-11, -2}).ArcTo({0, -6}, 11, 180, 270).Close(), kWhite);
}

void Finger(Painter& p) {
  Draw(p, Path()
              .MoveTo({-5.5F, 8})
              .ArcTo({-2, -10}, 3.5F, 180, 360)
              .LineTo({1.5F, -1})
              .LineTo({10, 1})
              .CurveTo({14, 2}, {13.5F, 7})
              .CurveTo({13, 14}, {10, 19})
              .LineTo({-3, 19})
              .LineTo({-13, 7})
              .CurveTo({-14, 2}, {-10, 2}, {-5.5F, 8}));
  // An open arc round the fingertip, sharing its centre, marks the tap.
  Draw(p, Path::Arc({-2, -10}, 9, 160, 380));
}

void LetterA(Painter& p) { Draw(p, Path::Polyline({{-11, 12}, {0, -14}, {11, 12}}).Add(Path::Line({-7, 4}, {7, 4}))); }

Sprite Round(Glyph glyph, std::string padButton) {
  return Shadowed(Vec2(kRoundSize), [glyph, padButton = std::move(padButton)](Painter& p) {
    Ring(p, kRingRadius);
    glyph(p);
    if (!padButton.empty()) LetteredDisc(p, padButton, {-25, 25});
  });
}

Sprite RoundGlow() {
  return Centred(Vec2(kRoundSize), [](Painter& p) { p.Shadow(Path::Circle({}, kRingRadius + 1), kGlow, 4); });
}

Sprite Progress() {
  return Centred(Vec2(kRoundSize), [](Painter& p) { p.Stroke(Path::Circle({}, kRingRadius), kAmber, 2 * kLine); });
}

Sprite Bare(Glyph glyph) { return Shadowed(Vec2(56), glyph); }

Sprite Small(Glyph glyph) {
  return Centred(Vec2(kSmallSize), [glyph](Painter& p) {
    // A glyph of about 36 units comes out at 36 * 0.7 = 25, well inside the 44 of the picture.
    glyph(p.Push({}, 0, Vec2(0.7F)));
    p.Pop();
  });
}

Sprite SmallGlow() {
  return Centred(Vec2(kSmallSize), [](Painter& p) { p.Circle({}, 18, kGlow); });
}

Sprite PadButton(std::string letter) {
  return Shadowed(Vec2(36), [letter = std::move(letter)](Painter& p) { LetteredDisc(p, letter, {}); });
}

Sprite NewPhotoBadge() {
  return Shadowed(Vec2(36), [](Painter& p) {
    p.Circle({}, 11, kAmber).Line({0, -5.5F}, {0, 1}, kInk, kLine).Circle({0, 5.5F}, 1.5F, kInk);
  });
}

Sprite Blank() {
  // It keeps the size of a round button, so it can take the place of one.
  return {Vec2(kRoundSize), [](Painter&) {}};
}

Sprite Pill(Vec2 size, bool outlined) {
  return Centred(size, [size, outlined](Painter& p) {
    p.Fill(PillShape(size), WithAlpha(kInk, 0.72F));
    p.Stroke(PillShape(size), WithAlpha(kWhite, outlined ? 0.95F : 0.3F), outlined ? 1.8F : 1.2F);
  });
}

Sprite PillGlow(Vec2 size) {
  return Centred(size, [size](Painter& p) { p.Fill(PillShape(size), kGlow); });
}

Sprite Shade(Vec2 size) {
  // Nothing in it is sharp, so a small picture serves at every size.
  return MakeTexture([size] {
    constexpr int kPixels = 192;
    const float blur = size.y * 0.22F;
    // The sheet starts clear but ink coloured, so the soft edge does not blend towards another
    // colour when the small picture is stretched.
    Painter p(size, kPixels, WithAlpha(kInk, 0));
    // For a height of 100 the blur is 22 and the rectangle is set in by 28.6 on every side, which
    // gives the blur room to fade before the edge.
    p.Shadow(Path::Rectangle(Vec2(blur * 1.3F), size - blur * 2.6F, blur), WithAlpha(kInk, 0.68F), blur);
    return p.Finish();
  });
}

Sprite Thumbstick(std::string side, StickMotion motion) {
  return Shadowed(Vec2(kRoundSize), [side = std::move(side), motion](Painter& p) {
    Ring(p, 23);
    Draw(p, Path::Circle({}, 15));
    Letter(p, side, {}, 19);
    // Sideways gives turns of 0 and 180, right and left. EveryWay gives four, a quarter turn
    // apart.
    for (int turn = 0; turn < 360; turn += motion == StickMotion::Sideways ? 180 : 90) {
      Draw(p.Push({}, float(turn)), Path::Polyline({{30, -6}, {36, 0}, {30, 6}}));
      p.Pop();
    }
  });
}

Sprite Shoulder(std::string name) {
  return Shadowed({72, 56}, [name = std::move(name)](Painter& p) {
    const Path shape =
        Path().MoveTo({-26, 16}).ArcTo({-12, -2}, 14, 180, 270).ArcTo({12, -2}, 14, 270, 360).LineTo({26, 16}).Close();
    Draw(p.Fill(shape, kGlass), shape);
    Letter(p, name, {}, 19);
  });
}

Sprite LeftFaceButton() {
  return Shadowed(Vec2(kRoundSize), [](Painter& p) {
    // The left place is skipped here and taken by the lettered disc below.
    for (const Vec2 at : {Vec2(0, -22), Vec2(22, 0), Vec2(0, 22)}) Draw(p.Circle(at, 11, kGlass), Path::Circle(at, 11));
    LetteredDisc(p, "X", {-22, 0});
  });
}

TextureRef HeartCursor(int pixels, float tip) {
  return MakeTexture([=] {
    constexpr float kSheet = 64;
    const Path heart = Path()
                           .MoveTo({0, 0})
                           .CurveTo({-5, 8}, {-14, 13}, {-14, 22})
                           .CurveTo({-14, 31}, {-3, 33}, {0, 25})
                           .CurveTo({3, 33}, {14, 31}, {14, 22})
                           .CurveTo({14, 13}, {5, 8}, {0, 0})
                           .Close();
    Painter p(Vec2(kSheet), pixels);
    // The heart is drawn with its tip at the origin, then turned so that the tip points up and to
    // the left. The extra 1.5 is half the outline's width: a tip of 0 lands 1.5 units in from the
    // corner, and one of 0.35 at 23.9 of 64.
    p.Push(Vec2(tip * kSheet + 1.5F), -42).Stroke(heart, WithAlpha(kInk, 0.8F), 3).Fill(heart, kWhite).Pop();
    return p.DropShadow(WithAlpha(kInk, 0.45F), 2, {1, 1.5F}).Finish();
  });
}

}  // namespace ondrevo::icons
