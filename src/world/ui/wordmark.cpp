/*
 * Paints the game's logo as one sprite: a ring with a house in it, then six letters. Each shape is
 * drawn about its own origin, with y growing downwards, and `Wordmark` moves that origin with
 * `Push` and `Pop`.
 */
#include <array>

#include "engine/ui/painter.h"
#include "world/ui/icons.h"

namespace ondrevo::icons {
namespace {

// The letters are thick and thin, like those over the door of a house of the thirties. Each is drawn from the top of
// its left edge.
constexpr float kTall = 84;
constexpr float kThick = 11;
constexpr float kThin = 3;
constexpr float kEmblemRadius = 76;
constexpr Color kPastGrey = Rgb(0xd9d4ca);

void Stem(Painter& p, float x, float width) { p.Rectangle({x, 0}, {width, kTall}, kWhite); }

// `width` is measured along the horizontal, so the stroke itself is thinner the more it leans.
void Slant(Painter& p, float topX, float bottomX, float width, float top = 0) {
  p.Fill(Path::Polygon({{topX, top}, {topX + width, top}, {bottomX + width, kTall}, {bottomX, kTall}}), kWhite);
}

// Two quarter circles follow a straight part. For the D, 72 wide and 84 high, the radius is 42 and
// the curve begins at 30. The width must exceed the radius, or the straight part would run
// backwards.
Path HalfRound(float width, float top, float bottom) {
  constexpr float kCircular = 0.56F;
  const float radius = (bottom - top) / 2;
  const float from = width - radius;
  return Path()
      .MoveTo({1, top})
      .LineTo({from, top})
      .CurveTo({from + radius * kCircular, top}, {width, top + radius * (1 - kCircular)}, {width, top + radius})
      .CurveTo({width, bottom - radius * (1 - kCircular)}, {from + radius * kCircular, bottom}, {from, bottom})
      .LineTo({1, bottom})
      .Close();
}

// The hole leaves 12 at the right and 3 above and below. It begins at the same x as the outline,
// so the left side stays open until a stem covers it.
void Bowl(Painter& p, float width, float height) {
  p.Fill(HalfRound(width, 0, height).AddHole(HalfRound(width - kThick - 1, kThin, height - kThin)), kWhite);
}

void Oval(Painter& p, Vec2 centre, float radius) {
  p.Fill(Path::Circle(centre, radius).AddHole(Path::Ellipse(centre, {radius - kThick - 1, radius - kThin})), kWhite);
}

void LetterN(Painter& p) {
  Stem(p, 0, kThin);
  // Ends at 52 + 13 = 65, flush with the right stem.
  Slant(p, 0, 52, 13);
  Stem(p, 65 - kThin, kThin);
}

void LetterD(Painter& p) {
  Stem(p, 0, kThick);
  Bowl(p, 72, kTall);
}

void LetterR(Painter& p) {
  Stem(p, 0, kThick);
  Bowl(p, 54, 50);
  // The leg starts 2 above the bowl's foot at 50, so that they join without a gap.
  Slant(p, 20, 48, 13.5F, 48);
}

void LetterE(Painter& p) {
  Stem(p, 0, kThick);
  p.Rectangle({1, 0}, {47, kThin}, kWhite);
  p.Rectangle({1, 50 - kThin}, {40, kThin}, kWhite);
  p.Rectangle({1, kTall - kThin}, {49, kThin}, kWhite);
}

void LetterV(Painter& p) {
  p.Fill(Path::Polygon({{0, 0}, {12, 0}, {40.5F, 68}, {69, 0}, {72.5F, 0}, {36.2F, kTall + 2}}), kWhite);
}

void LetterO(Painter& p) { Oval(p, {43.5F, kTall / 2}, 43.5F); }

/// The house inside the first letter, with one floor turned out of line: grey on one side of the seam, lit on the
/// other.
void House(Painter& p) {
  // Five storeys of 19 reach from -37 to 58, where the ground line is.
  constexpr float kStorey = 19;
  constexpr float kHalfWidth = 27;
  constexpr float kTop = -37;
  constexpr std::array<float, 5> kShifts{0, 0, 9, 0, 0};
  for (size_t floor = 0; floor < kShifts.size(); ++floor) {
    const float y = kTop + kStorey * float(floor);
    const float shift = kShifts[floor];
    p.Stroke(Path::Rectangle({shift - kHalfWidth, y}, {2 * kHalfWidth, kStorey}), kWhite, 2);
    for (const float x : {-19.F, -7.5F, 7.5F, 19.F}) {
      const Path window = Path::Rectangle({x + shift - 3.25F, y + 5}, {6.5F, 9.5F}, 0.8F);
      // The seam stays at the middle and does not move with the floor. On the turned floor the
      // window at -7.5 comes to 1.5 and turns grey, while the one at -19 comes to -10 and stays
      // amber.
      p.Fill(window, x + shift < 0 ? kAmber : WithAlpha(kPastGrey, 0.5F));
    }
  }
  p.Line({-kHalfWidth - 4, kTop}, {kHalfWidth + 4, kTop}, kWhite, 3);
  // The water tower.
  p.Fill(Path::Polygon({{-17, -44}, {-17, -54}, {-10, -60}, {-3, -54}, {-3, -44}}), kWhite);
  p.Line({-15, -44}, {-16.5F, kTop}, kWhite, 1.6F).Line({-5, -44}, {-3.5F, kTop}, kWhite, 1.6F);
  // The aerial.
  p.Line({14, kTop}, {14, -52}, kWhite, 1.4F).Line({6, -50}, {22, -54}, kWhite, 1.2F);
  // The rods' middles lie on the slanting bar, which rises 1 for every 4 across.
  for (const Vec2 rod : {Vec2(8, -50.5F), Vec2(14, -52), Vec2(20, -53.5F)}) {
    p.Line(rod - Vec2(1.5F, 3), rod + Vec2(1.5F, 3), kWhite, 1);
  }
  p.Line({-40, 58}, {40, 58}, kWhite, 2);
}

struct Letter {
  void (*draw)(Painter&);
  /// From its left edge to the next letter's.
  float advance;
};
// The letters begin at 193 and the first five advances add up to 404, so the O runs from 597 to
// 684. That leaves 20 of the sprite's 704, as on the left; a changed advance needs a new width.
constexpr std::array<Letter, 6> kLetters{
    {{LetterN, 90}, {LetterD, 92}, {LetterR, 80}, {LetterE, 63}, {LetterV, 79}, {LetterO, 87}}};

}  // namespace

Sprite Wordmark() {
  return {{704, 192}, [](Painter& p) {
            const Vec2 centre{20 + kEmblemRadius, 96};
            p.Circle(centre, kEmblemRadius - 1, WithAlpha(kInk, 0.6F));
            Oval(p, centre, kEmblemRadius);
            House(p.Push(centre));
            p.Pop();
            // Half a letter above the ring's centre, so both share one middle line.
            Vec2 pen{centre.x + kEmblemRadius + 21, centre.y - kTall / 2};
            for (const Letter& letter : kLetters) {
              letter.draw(p.Push(pen));
              p.Pop();
              pen.x += letter.advance;
            }
            p.DropShadow(WithAlpha(kInk, 0.8F), 7, {0, 2});
          }};
}

}  // namespace ondrevo::icons
