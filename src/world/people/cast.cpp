/*
 * Holds the people of the game and works out how each looks and is built at a given age. Each
 * table row gives a person's age in both times and a single look, and `Past` and `Present` pair a
 * person with one of those ages as a `Character`. `LookOf` copies the row and lets the years
 * change it, and `PhysiqueOf` combines the measures of the age with those of the build. Rows are
 * found by position, so `kCast` has to follow the order of `Who`; the check of its size would not
 * notice two rows swapped.
 */
#include "world/people/cast.h"

#include "world/kit/palette.h"
#include "world/people/looks.h"

namespace ondrevo {
namespace {

using namespace palette;
using enum Age;
using enum Build;
using enum Hair;
using enum Legwear;
using enum Garment;

/// Dark, yet light enough to tell from black hair once the colour is drained.
constexpr Color kSkinDeep = Rgb(0x86583c);
// Hair as it is before any grey; `LookOf` blends it towards silver or white with age.
constexpr Color kBlack = Rgb(0x2e2830);
constexpr Color kBrown = Rgb(0x5e3f2c);
constexpr Color kAuburn = Rgb(0x8c4429);
constexpr Color kGinger = Rgb(0xc9692f);
constexpr Color kBlond = Rgb(0xe6c477);

// Marks are a little louder than the world's paints.
constexpr Color kScarlet = Rgb(0xdc3b30);
constexpr Color kTangerine = Rgb(0xf58426);
constexpr Color kSunflower = Rgb(0xf7c72a);
constexpr Color kApple = Rgb(0x7fbe3a);
constexpr Color kEmerald = Rgb(0x24996a);
constexpr Color kLagoon = Rgb(0x22b3b8);
constexpr Color kCornflower = Rgb(0x62a8ee);
constexpr Color kCobalt = Rgb(0x2f68cc);
constexpr Color kPurple = Rgb(0x8a4fc7);
constexpr Color kMagenta = Rgb(0xdd4a94);
/// Jack's girlfriend's alone: a deep blue, so that nobody takes her for Kim, nor for his mother in her yellow apron,
/// and the teal of Jack's waistcoat stays apart from hers when they dance.
constexpr Color kRoyal = Rgb(0x3550dc);

// One look serves both times, so it may list what shows only later in life. Jim's row has a
// moustache and a receding hairline, which `LookOf` holds back while he is an adult.
struct Member {
  const char* name;
  // Also the mark from which the years count: `LookOf` calls `Grow` only for those older than
  // this.
  Age past;
  Age present;
  Look look;
};

// clang-format off
/// In the order of `Who`.
const Member kCast[] = {
  {"Jim", Adult, Old, {Lanky, SkinFair, Receding, kBrown, Steel, Trousers, Slate,
                       {{{Scarf, kScarlet}}}, Whiskers::Moustache}},
  {"Jim's Wife", Adult, Old, {Slight, SkinPale, Long, kAuburn, Rose, Skirt, Rose,
                              {{{SunHat, kCornflower}}}, Whiskers::None, false, true}},
  {"Leroy", Teen, Adult, {Lanky, kSkinDeep, Afro, kBlack, White, Trousers, Denim,
                          {{{Jacket, kTangerine}, {Headphones, kTangerine}}}}},
  {"Leroy's Mother", Adult, Old, {Stout, kSkinDeep, Short, kBlack, Butter, Skirt, Moss,
                                  {{{Turban, kMagenta}}}, Whiskers::None, false, true}},
  {"Dennis", Teen, Adult, {Man, SkinPale, Short, kGinger, Fog, Trousers, Navy,
                           {{{Cap, kApple}, {Waistcoat, kApple}}}, Whiskers::None, false, true}},
  {"Dennis's Mother", Adult, Old, {Slight, SkinPale, Bob, kGinger, Linen, Skirt, Slate, {{{Apron, Pink}}}}},
  {"Dennis's Father", Middle, Old, {Burly, SkinFair, Receding, kBlack, White, Trousers, Ebony,
                                    {{{Braces, Rgb(0xb02a3a)}}}, Whiskers::Moustache, false, true}},
  {"Julie", Child, Adult, {Slight, SkinPale, Pigtails, kGinger, White, Trousers, Denim, {{{Coat, kSunflower}}}}},
  {"Julie's Mother", Adult, Old, {Woman, SkinPale, Bun, kAuburn, Linen, Skirt, Walnut, {{{Shawl, kLagoon}}}}},
  {"Kim", Child, Adult, {Slight, SkinTan, Bob, kBlack, White, Skirt, Navy, {{{Jumper, kMagenta}, {Bow, kMagenta}}}}},
  {"Kim's Husband", Teen, Adult, {Man, SkinBrown, Short, kBlack, Ice, Trousers, Slate,
                                  {{{Tie, kCobalt}}}, Whiskers::None, true}},
  {"Kim's Child", Child, Child, {Man, SkinTan, Short, kBlack, Cream, Trousers, Denim, {{{Dungarees, kTangerine}}}}},
  {"John", Child, Adult, {Man, SkinFair, Short, kBlond, White, Trousers, Walnut, {{{Stripes, kCobalt}}}}},
  {"John's Mother", Adult, Old, {Woman, SkinFair, Bob, kBlond, Sage, Skirt, Charcoal, {{{Headscarf, Coral}}}}},
  {"John's Father", Adult, Old, {Burly, SkinFair, Short, kBrown, Olive, Trousers, Ebony,
                                 {{{Fedora, Rgb(0xdd9a26)}}}, Whiskers::Beard}},
  {"Carrie", Adult, Old, {Slight, SkinBrown, Long, kBlack, Cream, Skirt, Slate,
                           {{{Beret, kPurple}, {Apron, kPurple}}}}},
  {"Jack", Child, Old, {Man, SkinFair, Quiff, kBrown, White, Trousers, Teak,
                        {{{Waistcoat, kLagoon}}}, Whiskers::None, true}},
  {"Jack's Mother", Adult, Old, {Stout, SkinFair, Bun, kBrown, Sky, Skirt, Denim,
                                 {{{Apron, kSunflower}}}, Whiskers::None, false, true}},
  {"Jack's Girlfriend", Adult, Old, {Slight, SkinFair, Long, kBlond, White, Skirt, White,
                                     {{{Headscarf, kRoyal}, {Dress, kRoyal}}}, Whiskers::None, false, true}},
  {"May", Adult, Old, {Woman, SkinPale, Bob, kBrown, Cream, Skirt, Charcoal, {{{Cloche, kEmerald}, {Coat, kEmerald}}}}},
  {"Hussy", Adult, Old, {Slight, SkinFair, Beehive, kBlond, White, Skirt, White,
                         {{{Dress, kScarlet}}}, Whiskers::None, false, true}},
  {"Bastard", Adult, Old, {Lanky, SkinTan, Quiff, kBlack, White, Trousers, Ink,
                           {{{Jacket, kPurple}}}, Whiskers::Beard}},
  {"Tom", Adult, Middle, {Burly, SkinTan, Short, kAuburn, Denim, Trousers, Sand,
                          {{{BobbleHat, kSunflower}}}, Whiskers::Beard}},
  {"Jess", Adult, Middle, {Woman, SkinPale, Ponytail, kAuburn, Cream, Trousers, Denim,
                           {{{Dungarees, kApple}}}, Whiskers::None, false, true}},
  {"Vera", Middle, Old, {Stout, SkinFair, Bun, kBlack, Cream, Skirt, Plum,
                         {{{Shawl, Rgb(0xb07ae0)}}}, Whiskers::None, true}},
  {"Barman", Middle, Middle, {Burly, SkinBrown, Receding, kBlack, White, Trousers, Ink,
                              {{{Waistcoat, Forest}, {Tie, Wine}}}, Whiskers::Moustache}},
};

/// Those of the past, then those of the present, in quiet colours so that none is taken for one of the cast.
const Member kStrangers[2 * kStrangersPerTime] = {
  {"", Adult, Adult, {Man, SkinFair, Short, kBrown, White, Trousers, Charcoal, {{{Fedora, Charcoal}, {Coat, Stone}}}}},
  {"", Adult, Adult, {Woman, SkinPale, Bob, kAuburn, Cream, Skirt, Wine, {{{Cloche, Wine}, {Jacket, Wine}}}}},
  {"", Middle, Middle, {Burly, SkinTan, Short, kBlack, Linen, Trousers, Walnut,
                        {{{FlatCap, Olive}, {Waistcoat, Ebony}}}, Whiskers::Moustache}},
  {"", Old, Old, {Stout, SkinFair, Bob, kBrown, Fog, Skirt, Ebony, {{{Headscarf, Linen}, {Coat, Slate}}}}},
  {"", Adult, Adult, {Lanky, kSkinDeep, Short, kBlack, White, Trousers, Navy, {{{Jacket, Navy}, {Tie, Wine}}}}},
  {"", Adult, Adult, {Slight, SkinBrown, Bun, kBlack, White, Skirt, White,
                      {{{Dress, Butter}}}, Whiskers::None, false, true}},
  {"", Old, Old, {Man, SkinPale, Receding, kBrown, White, Trousers, Grey, {{{Jacket, Teak}}}, Whiskers::Beard, true}},
  {"", Child, Child, {Man, SkinFair, Short, kAuburn, Linen, Trousers, Slate, {{{FlatCap, Slate}, {Braces, Ebony}}}}},

  {"", Adult, Adult, {Man, SkinBrown, Short, kBlack, Fog, Trousers, Denim, {{{Jacket, Moss}}}}},
  {"", Adult, Adult, {Slight, SkinPale, Long, kBlond, White, Trousers, Ink, {{{Coat, Cardboard}}}}},
  {"", Middle, Middle, {Burly, SkinFair, Receding, kBrown, Ice, Trousers, Slate,
                        {{{Jacket, Slate}, {Tie, Wine}}}, Whiskers::None, true}},
  {"", Adult, Adult, {Woman, kSkinDeep, Afro, kBlack, Rose, Skirt, Charcoal, {{{Scarf, Cream}}}}},
  {"", Adult, Adult, {Lanky, SkinPale, Short, kBrown, Rust, Trousers, Charcoal, {{{BobbleHat, Slate}}}}},
  {"", Adult, Adult, {Woman, SkinTan, Ponytail, kBlack, Sky, Trousers, Navy, {}, Whiskers::None, false, true}},
  {"", Old, Old, {Stout, SkinBrown, Bob, kBlack, Cream, Skirt, Slate, {{{Coat, Denim}, {Beret, Navy}}}}},
  {"", Teen, Teen, {Slight, SkinFair, Long, kBrown, Lilac, Trousers, Denim, {{{Headphones, White}}}}},
};
// clang-format on

static_assert(std::size(kCast) == size_t(Who::Stranger));

// Here `number` is a row of the whole table, past and present together, and is not checked. Both
// ages in a stranger's row are alike, so `past` serves for either time.
Character Stranger(int number) { return {Who::Stranger, kStrangers[number].past, number}; }

/// What the years have done to those whom grey hair alone would not show older, once they are past their age in the
/// past half. Their marks stay as they were.
void Grow(Who who, Look& look) {
  // The look that comes in has already been greyed and shaved for its age, so what a case sets is
  // final.
  switch (who) {
    case Who::Leroy:
      // The boy's afro is cropped, he has grown a beard, and he wears the grey and black of a working man.
      look.hair = Short;
      // Leroy is an adult in the present, an age at which `LookOf` removes whiskers. A beard in
      // his row would never show then, so it is given here.
      look.whiskers = Whiskers::Beard;
      // Shows where his jacket stands open; the jacket itself keeps its orange.
      look.top = Slate;
      look.bottom = Charcoal;
      break;
    case Who::May:
      look.hair = Long;
      look.glasses = true;
      look.bottom = Plum;
      break;
    case Who::Hussy:
      // The dye has given way to a rinse, and a shawl keeps off the cold.
      look.hairColor = Rgb(0xd8d4ec);
      look.glasses = true;
      // The long sleeves take the dye of her dress.
      look.shortSleeves = false;
      // Her row fills only the first slot, so the second is free. The dress stays first, and
      // `MarkColorOf` still finds its scarlet.
      look.marks[1] = {Shawl, Cream};
      break;
    case Who::Dennis:
      // He too is only an adult by then, so his row could not bring this about.
      look.whiskers = Whiskers::Moustache;
      break;
    case Who::JacksGirlfriend:
      // Her headscarf hides the grey.
      look.glasses = true;
      look.shortSleeves = false;
      break;
    case Who::Jess:
      look.hair = Bob;
      // Middle age has already taken the colour 0.3 of the way to silver, so 0.7 * 0.45 = 0.315 of
      // the auburn is left.
      look.hairColor = Mix(look.hairColor, Silver, 0.55F);
      look.glasses = true;
      look.top = Rust;
      break;
    default:
      break;
  }
}

}  // namespace

// A stranger has no row in `kCast`: the value of `Who::Stranger` is the size of the table, one
// past its last index. It has to be sorted out before the lookup, here and in the functions below.
Character Past(Who who) { return who == Who::Stranger ? PastStranger(0) : Character{who, kCast[int(who)].past}; }
Character Present(Who who) {
  return who == Who::Stranger ? PresentStranger(0) : Character{who, kCast[int(who)].present};
}
// Numbers from 0 up wrap round, so a crowd larger than the table repeats itself. They must not be
// negative, as % would keep the sign.
Character PastStranger(int number) { return Stranger(number % kStrangersPerTime); }
// Skips the rows of the past: with eight to a time, 3 and 19 both give row 8 + 3 = 11.
Character PresentStranger(int number) { return Stranger(kStrangersPerTime + number % kStrangersPerTime); }

// The strangers' rows have empty names, so theirs is given here.
std::string NameOf(Who who) { return who == Who::Stranger ? "Stranger" : kCast[int(who)].name; }
// The first mark in a row stands for the person, so the order of marks matters. The age can be
// left at its default, as the years do not touch that mark.
Color MarkColorOf(Who who) { return LookOf({who}).marks.front().color; }

Look LookOf(Character character) {
  // A copy, so that what follows changes this answer and not the table.
  Look look = (character.who == Who::Stranger ? kStrangers[character.number] : kCast[int(character.who)]).look;
  // Middle and old age each start from the row's own colour: 0.3 of silver for the one, 0.85 of
  // white for the other, not both in turn.
  if (character.age == Middle) look.hairColor = Mix(look.hairColor, Silver, 0.3F);
  // A beehive is dyed.
  if (character.age == Old) look.hairColor = Mix(look.hairColor, White, look.hair == Beehive ? 0.25F : 0.85F);
  // Tom's beard therefore shows in the present, when he is middle-aged, and not in the past.
  if (character.age < Middle) {
    look.whiskers = Whiskers::None;
    if (look.hair == Receding) look.hair = Short;
  }
  // The test for a stranger comes first, as it keeps the lookup inside `kCast`. The call has to
  // stay below the lines that grey and shave, which would undo part of it.
  if (character.who != Who::Stranger && character.age > kCast[int(character.who)].past) Grow(character.who, look);
  return look;
}

// Measures are factors that multiply: a waist of 1.07 for old age and 1.42 for the build gives
// 1.52.
Physique PhysiqueOf(Character character) {
  // In the order of `Build`: legs, trunk, head, shoulders, waist, hips, limbs.
  constexpr Physique kBuilds[] = {
      {1, 1, 1, 1.02F, 1.02F, 1, 1.02F},
      {1.06F, 1.02F, 0.98F, 0.98F, 0.92F, 0.93F, 0.93F},
      {0.96F, 1.05F, 1.02F, 1.22F, 1.42F, 1.2F, 1.22F},
      {0.95F, 0.95F, 0.97F, 0.92F, 0.93F, 1.07F, 0.93F},
      {0.97F, 0.92F, 0.96F, 0.86F, 0.8F, 0.97F, 0.86F},
      {0.88F, 0.96F, 1, 1.05F, 1.28F, 1.3F, 1.1F},
  };
  // In the order of `Age`.
  constexpr Physique kAges[] = {
      {0.62F, 0.7F, 1.03F, 0.73F, 0.86F, 0.78F, 0.82F},
      {0.83F, 0.87F, 1.05F, 0.86F, 0.9F, 0.88F, 0.9F},
      {0.98F, 1, 1.08F},
      {0.98F, 1, 1.08F, 1, 1.07F, 1.04F, 1.02F, 3},
      {0.94F, 0.97F, 1.08F, 0.97F, 1.07F, 1.02F, 0.97F, 17},
  };
  // Values that a row leaves out take the defaults of `Physique`, so a row can stop early.
  Physique physique = kAges[int(character.age)];
  // They stand tall in the past, and the years show most in their backs.
  if (character.age == Old &&
      (character.who == Who::May || character.who == Who::Hussy || character.who == Who::JacksGirlfriend)) {
    // Raises the 17 of old age to 26. The build does not scale it, since the loop below leaves
    // `stoop` out.
    physique.stoop += 9;
  }
  // The build is the same at every age, so it does not matter what else the years do to the look.
  const Physique& build = kBuilds[int(LookOf(character).build)];
  // For a child only 0.4 of the build's difference from 1 counts. A waist of 1.42 becomes 1 + 0.4
  // * 0.42 = 1.168, and times the 0.86 of that age about 1.
  for (const auto part : {&Physique::legs, &Physique::trunk, &Physique::head, &Physique::shoulders, &Physique::waist,
                          &Physique::hips, &Physique::limbs}) {
    // Children are much alike.
    physique.*part *= glm::mix(1.0F, build.*part, character.age == Child ? 0.4F : 1);
  }
  return physique;
}

}  // namespace ondrevo
