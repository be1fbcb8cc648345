/*
 * Holds the named colours as compile-time constants, with three functions that derive further
 * shades from them. A colour reaches a model as the argument of a shape or through Model::Painted,
 * and each vertex then carries its own colour, so no link to the constant is left at run time. Mix
 * is the base of the other two: Darker heads for the colour times a cool tint and Lighter for a
 * warm white, so a shade shifts in hue as well as in brightness. Model::ShadedNear gets its dusk
 * from Darker.
 */
#pragma once

#include "engine/scene/geometry.h"

/// The paints that the whole world is made with.
namespace ondrevo::palette {

// Whites and greys. Nothing is pure white or pure black.
inline constexpr Color White = Rgb(0xf6f1e7);
inline constexpr Color Cream = Rgb(0xefe2c4);
inline constexpr Color Linen = Rgb(0xe2d5bd);
inline constexpr Color Paper = Rgb(0xf1e9d6);
inline constexpr Color Fog = Rgb(0xc9ccc8);
inline constexpr Color Silver = Rgb(0xaeb4b8);
inline constexpr Color Grey = Rgb(0x8b8e90);
inline constexpr Color Slate = Rgb(0x5f6b78);
inline constexpr Color Charcoal = Rgb(0x45464e);
// The darkest of these greys. Blue is its highest channel (0x36 against 0x2c and 0x2b), so it
// stays cool as well as off black.
inline constexpr Color Ink = Rgb(0x2c2b36);

// Woods, from light to dark.
inline constexpr Color Birch = Rgb(0xdcc096);
inline constexpr Color Pine = Rgb(0xd0a46a);
inline constexpr Color Oak = Rgb(0xb5824f);
inline constexpr Color Teak = Rgb(0x9a6238);
inline constexpr Color Walnut = Rgb(0x6f4a33);
inline constexpr Color Mahogany = Rgb(0x66352b);
inline constexpr Color Ebony = Rgb(0x3f302b);

// Stone, earth and metal.
inline constexpr Color Sand = Rgb(0xd9c39a);
inline constexpr Color Stone = Rgb(0xb8ad9a);
inline constexpr Color Concrete = Rgb(0xa3a099);
inline constexpr Color Asphalt = Rgb(0x5b5c63);
inline constexpr Color Brick = Rgb(0xa85a44);
inline constexpr Color Terracotta = Rgb(0xc4714b);
inline constexpr Color Soil = Rgb(0x54402f);
inline constexpr Color Cardboard = Rgb(0xbf9a68);
inline constexpr Color Iron = Rgb(0x40464f);
inline constexpr Color Steel = Rgb(0x8d99a3);
inline constexpr Color Brass = Rgb(0xc9a04e);
inline constexpr Color Copper = Rgb(0xb8734a);

// Reds and yellows.
inline constexpr Color Blush = Rgb(0xe8bfb0);
inline constexpr Color Pink = Rgb(0xe58fa3);
inline constexpr Color Rose = Rgb(0xc97b7b);
inline constexpr Color Coral = Rgb(0xe57e62);
inline constexpr Color Red = Rgb(0xc8443a);
inline constexpr Color Wine = Rgb(0x7e2f3c);
inline constexpr Color Rust = Rgb(0xb0552f);
inline constexpr Color Peach = Rgb(0xeebb90);
inline constexpr Color Orange = Rgb(0xe58a3a);
inline constexpr Color Ochre = Rgb(0xc8923c);
inline constexpr Color Mustard = Rgb(0xd6ab3e);
inline constexpr Color Yellow = Rgb(0xf0c93f);
inline constexpr Color Butter = Rgb(0xf1dc9a);

// Greens.
inline constexpr Color Mint = Rgb(0xb4d4bd);
inline constexpr Color Sage = Rgb(0x9cae8c);
inline constexpr Color Lime = Rgb(0xa3bd55);
inline constexpr Color Leaf = Rgb(0x62964e);
inline constexpr Color Olive = Rgb(0x7d8147);
inline constexpr Color Moss = Rgb(0x566f45);
inline constexpr Color Forest = Rgb(0x35594a);
inline constexpr Color Teal = Rgb(0x3d8587);

// Blues and purples.
inline constexpr Color Ice = Rgb(0xd3e4e8);
inline constexpr Color Sky = Rgb(0x9cc3dc);
inline constexpr Color Turquoise = Rgb(0x5fb8b4);
inline constexpr Color Blue = Rgb(0x4b7fb8);
inline constexpr Color Denim = Rgb(0x4d6788);
inline constexpr Color Navy = Rgb(0x2f3f62);
inline constexpr Color Lilac = Rgb(0xb9a6cc);
inline constexpr Color Violet = Rgb(0x7d62a3);
inline constexpr Color Plum = Rgb(0x6b4263);

// Skin, from light to dark.
inline constexpr Color SkinPale = Rgb(0xf2d3bc);
inline constexpr Color SkinFair = Rgb(0xe8bb9a);
inline constexpr Color SkinTan = Rgb(0xcf9a70);
inline constexpr Color SkinBrown = Rgb(0xa06c48);
inline constexpr Color SkinDark = Rgb(0x6e4832);

// Things that shine.
inline constexpr Color Lamplight = Rgb(0xffd9a0);
// The colour alone gives no glow: Painted writes only a vertex's colour, so a lamp needs
// Model::Glowing as well.
inline constexpr Color Flame = Rgb(0xffb347);
inline constexpr Color ScreenGlow = Rgb(0xa8dcf0);
inline constexpr Color Glass = Rgb(0xb9d6dc);

}  // namespace ondrevo::palette

namespace ondrevo {

/// From `a` at 0 to `b` at 1.
inline Color Mix(Color a, Color b, float share) { return a + (b - a) * share; }
/// Towards a cool shadow, as a painter would darken it, rather than towards black.
inline Color Darker(Color color, float share = 0.2F) { return Mix(color, color * Rgb(0x2a2638), share); }
inline Color Lighter(Color color, float share = 0.2F) { return Mix(color, Rgb(0xfffaf0, color.a), share); }

}  // namespace ondrevo
