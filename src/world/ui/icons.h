#pragma once

#include <string>

#include "engine/ui/sprite.h"

/// The interface's pictures: white, in one line weight, over a soft shadow.
namespace ondrevo::icons {

inline constexpr Color kWhite{1};
inline constexpr Color kInk = Rgb(0x141a2b);
inline constexpr Color kAmber = Rgb(0xffcf7d);
inline constexpr float kLine = 2.4F;

/// A drawing about the origin, in a space of about 36 units.
using Glyph = void (*)(Painter&);
void Cross(Painter& p);
void Tick(Painter& p);
void Prints(Painter& p);
void Sliders(Painter& p);
void PhotoCamera(Painter& p);
void ZoomIn(Painter& p);
void ZoomOut(Painter& p);
void Back(Painter& p);
void Forward(Painter& p);
void Padlock(Painter& p);
void Hourglass(Painter& p);
void Mouse(Painter& p);
void Finger(Painter& p);
void LetterA(Painter& p);

/// A glyph in a ring, with the pad's button for it at its shoulder if one is named.
Sprite Round(Glyph glyph, std::string padButton = "");
/// What lights a round button under the pointer.
Sprite RoundGlow();
/// A heavier ring, to be filled as time passes.
Sprite Progress();
/// A glyph alone, and the same smaller for a dark ground.
Sprite Bare(Glyph glyph);
Sprite Small(Glyph glyph);
Sprite SmallGlow();
Sprite PadButton(std::string letter);
Sprite NewPhotoBadge();
Sprite Blank();

/// The ground of a button with words on it, and its glow.
Sprite Pill(Vec2 size, bool outlined);
Sprite PillGlow(Vec2 size);
/// A dark cloud that lets words be read over a busy picture.
Sprite Shade(Vec2 size);

enum class StickMotion { Sideways, EveryWay };
/// A pad's stick, marked "L" or "R", with arrows for the ways to push it.
Sprite Thumbstick(std::string side, StickMotion motion);
/// A shoulder button or trigger.
Sprite Shoulder(std::string name);
/// The four face buttons, with the left one marked.
Sprite LeftFaceButton();

/// The pointer: a heart whose tip is at that share of the picture from its top left.
TextureRef HeartCursor(int pixels, float tip);

/// The game's name, with the building in its first letter.
Sprite Wordmark();

}  // namespace ondrevo::icons
