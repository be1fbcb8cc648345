// Synthesises the sound effects that no instrument makes: ondrevo-effects FOLDER
#include <cmath>

#include "effects/foley.h"

namespace ondrevo {
namespace {

// These two lengths serve twice: they bound the starts of a loop's layers, and the table below
// passes them on as the loop's length. They must stay the same in both places.
constexpr double kRumbleSeconds = 4;
constexpr double kRainSeconds = 20;

/// A small piece of wood is struck.
void Knock(Foley& foley, double at, double hertz, double gain) {
  // The pitch of the body drops by 8 percent as it fades. The partials scale with it: a knock at
  // 587 Hz also has a ring at 1350 Hz and a tick of noise around 2050 Hz.
  foley.Add(Ring{.at = at, .hertz = hertz, .seconds = 0.11, .gain = gain, .bend = 1.08});
  foley.Add(Ring{.at = at, .hertz = hertz * 2.3, .seconds = 0.05, .gain = gain * 0.35});
  foley.Add(Hiss{.at = at, .hertz = hertz * 3.5, .seconds = 0.014, .gain = gain * 0.16});
}

/// Metal, glass or clay is struck: overtones in no harmony, the higher the shorter.
void Clink(Foley& foley, const Ring& lowest) {
  // The ratios are no whole numbers, and each is detuned by up to 5 percent, so two clinks of the
  // same pitch still differ. At 2.14 a ring lasts 0.68 times as long as the lowest and has at most
  // 0.47 times its gain.
  for (const double overtone : {1.0, 1.51, 2.14, 2.87}) {
    Ring ring = lowest;
    ring.hertz *= overtone * foley.Between(0.95, 1.05);
    ring.seconds /= std::sqrt(overtone);
    ring.gain *= foley.Between(0.5, 1) / overtone;
    // Replaces the attack that the caller passed, so that a strike is always sharp.
    ring.attack = 0.0004;
    foley.Add(ring);
  }
  foley.Add(Hiss{
      .at = lowest.at, .hertz = lowest.hertz * 1.4, .seconds = 0.012, .gain = lowest.gain * 0.5, .pan = lowest.pan});
}

/// Pieces like `typical` land for that long, ever fewer and fainter.
void Scatter(Foley& foley, int pieces, double seconds, const Ring& typical) {
  // Takes just the start, pitch, length and gain from `typical`; pan, bend and attack set there
  // have no effect.
  for (int piece = 0; piece < pieces; ++piece) {
    // Each piece gets its own slot of the time and a random place within it, which avoids clumps
    // and holes. The power then crowds the pieces towards the start: a share of 0.5 becomes 0.29.
    const double late = std::pow((piece + foley.Between(0, 1)) / pieces, 1.8);
    // Braces evaluate their values from left to right, so the random draws keep their order. Apart
    // from chance, the gain sinks to 0.15 of the typical for the last pieces.
    Clink(foley, {.at = typical.at + late * seconds,
                  .hertz = typical.hertz * foley.Between(0.6, 1.5),
                  .seconds = typical.seconds * foley.Between(0.5, 1.5),
                  .gain = typical.gain * foley.Between(0.4, 1) * (1 - 0.85 * late),
                  .pan = foley.Between(-0.5, 0.5)});
  }
}

void Click(Foley& foley) { Knock(foley, 0, 587, 1); }

/// Two dull notes, falling: the opposite of the chime for an accepted tap.
void Refusal(Foley& foley) {
  // The second note starts while the first, 0.4 s long, still sounds.
  for (const auto& [at, hertz] : {std::pair{0.0, 277.0}, {0.15, 220.0}}) {
    foley.Add(Ring{.at = at, .hertz = hertz, .seconds = 0.4, .bend = 1.07, .attack = 0.004});
    foley.Add(Ring{.at = at, .hertz = hertz * 2, .seconds = 0.25, .gain = 0.45, .bend = 1.07, .attack = 0.004});
    foley.Add(Ring{.at = at, .hertz = hertz * 3.9, .seconds = 0.09, .gain = 0.2});
  }
}

void Swoosh(Foley& foley) {
  // The main band rises from 380 to 2280 Hz on the left; the thinner one starts later on the
  // right, so the sound seems to cross over. The long attacks keep either from sounding like a
  // blow.
  foley.Add(Hiss{.hertz = 380, .seconds = 0.55, .pan = -0.3, .sweep = 6, .q = 1.3, .attack = 0.19});
  foley.Add(Hiss{.at = 0.08, .hertz = 1100, .seconds = 0.5, .gain = 0.4, .pan = 0.4, .sweep = 4, .attack = 0.17});
}

/// The mirror goes up, a spring runs, and the blades close.
void Shutter(Foley& foley) {
  // Two clacks, the second lower, each with a thud three octaves below its pitch.
  for (const auto& [at, hertz] : {std::pair{0.0, 2600.0}, {0.105, 1900.0}}) {
    foley.Add(Hiss{.at = at, .hertz = hertz * 1.3, .seconds = 0.045, .gain = 0.8, .q = 0.6});
    foley.Add(Ring{.at = at, .hertz = hertz / 8, .seconds = 0.07, .gain = 0.7});
    Clink(foley, {.at = at + 0.014, .hertz = hertz, .seconds = 0.045, .gain = 0.6});
  }
  // The spring starts at 0.02 s and lasts 0.085 s, so it stops exactly as the second clack comes
  // at 0.105 s.
  foley.Add(Buzz{.at = 0.02, .hertz = 170, .seconds = 0.085, .gain = 0.25, .resonance = 3000});
}

/// A print slides over the page and is patted down.
void PrintLands(Foley& foley) {
  foley.Add(Hiss{.hertz = 3400, .seconds = 0.2, .gain = 0.22, .sweep = 0.5, .q = 0.6, .attack = 0.08});
  // The pat falls in the middle of the slide, whose band has by then begun to sink from 3400
  // towards 1700 Hz.
  foley.Add(Hiss{.at = 0.1, .hertz = 900, .seconds = 0.06, .gain = 0.6, .q = 0.5, .attack = 0.003});
  foley.Add(Ring{.at = 0.1, .hertz = 165, .seconds = 0.14, .gain = 0.9, .bend = 1.4, .attack = 0.003});
}

/// A sash window runs in its frame.
void Sash(Foley& foley, double hertz, double sweep) {
  foley.Add(Hiss{.hertz = hertz, .seconds = 0.6, .gain = 0.5, .sweep = sweep, .q = 1.6, .attack = 0.2});
  // At 42 puffs a second and with much jitter this is heard as wood juddering, not as a note.
  foley.Add(Buzz{.at = 0.04, .hertz = 42, .seconds = 0.36, .gain = 0.5, .resonance = 420, .jitter = 0.4});
}

void WindowOpens(Foley& foley) {
  // The band climbs from 450 to 1350 Hz as the window opens; in closing it falls from 1200 to 360
  // Hz.
  Sash(foley, 450, 3);
  foley.Add(Ring{.at = 0.34, .hertz = 1175, .seconds = 0.6, .gain = 0.2, .attack = 0.01});
}

void WindowCloses(Foley& foley) {
  Sash(foley, 1200, 0.3);
  // The frame hits home at 0.38 s, when the slide is already fading.
  Knock(foley, 0.38, 185, 1.3);
}

/// The padlock swings out and back on its links.
void Chain(Foley& foley) {
  // Each swing spreads its links over 0.24 s, so the first still rattles when the second begins at
  // 0.2 s.
  for (const double at : {0.0, 0.2}) {
    Scatter(foley, 12, 0.24, {.at = at, .hertz = 2900, .seconds = 0.1, .gain = 0.7});
    Clink(foley, {.at = at + 0.04, .hertz = 760, .seconds = 0.14, .gain = 0.8});
  }
}

void GlassBreaks(Foley& foley) {
  foley.Add(Ring{.hertz = 210, .seconds = 0.1, .gain = 0.8, .bend = 1.5});
  foley.Add(Hiss{.hertz = 4200, .seconds = 0.35, .gain = 0.7, .q = 0.5});
  // The first pieces come together with the break itself; the second, larger group falls for a
  // second after it, higher and fainter.
  Scatter(foley, 22, 0.2, {.hertz = 2700, .seconds = 0.3, .gain = 0.6});
  Scatter(foley, 38, 1, {.at = 0.22, .hertz = 3900, .seconds = 0.22, .gain = 0.45});
}

void PotBreaks(Foley& foley) {
  foley.Add(Ring{.hertz = 130, .seconds = 0.2, .gain = 1.2, .bend = 1.6});
  foley.Add(Hiss{.hertz = 1500, .seconds = 0.13, .gain = 0.8, .q = 0.6});
  Clink(foley, {.hertz = 540, .seconds = 0.16, .gain = 1.2});
  // These pieces ring for about 0.07 s where the glass has 0.3 s, which makes them dull like clay.
  Scatter(foley, 20, 0.65, {.at = 0.03, .hertz = 1400, .seconds = 0.07, .gain = 0.9});
  // The earth runs out.
  foley.Add(Hiss{.at = 0.08, .hertz = 2600, .seconds = 0.8, .gain = 0.09, .q = 0.5, .attack = 0.08});
}

void Beep(Foley& foley, double at, double hertz, double seconds) {
  // Odd harmonics with gains of 1, 0.19 and 0.09 give a hollow electronic tone. The fifth must
  // stay below half the sample rate, or it would fold down to a false pitch.
  for (const int harmonic : {1, 3, 5}) {
    const double gain = std::pow(harmonic, -1.5);
    foley.Add(Ring{.at = at, .hertz = hertz * harmonic, .seconds = seconds, .gain = gain, .attack = 0.004});
  }
}

void CodeAccepted(Foley& foley) {
  // Each tone starts halfway through the one before, so the three run together upwards, and the
  // last is left to ring.
  Beep(foley, 0, 880, 0.18);
  Beep(foley, 0.09, 1175, 0.18);
  Beep(foley, 0.18, 1760, 0.5);
}

void CodeRefused(Foley& foley) {
  for (const double at : {0.0, 0.19}) {
    for (const double resonance : {330.0, 820.0}) {
      // No jitter, so the pitch stays as steady as a machine's. The two resonances colour the same
      // 165 Hz, and 0.04 s of silence parts the two bursts.
      foley.Add(Buzz{.at = at, .hertz = 165, .seconds = 0.15, .resonance = resonance, .jitter = 0});
    }
  }
}

void Fart(Foley& foley) {
  // The pitch falls by an octave. The second layer runs at nearly the same pitch with its own
  // jitter, so the two never quite lock together.
  foley.Add(Buzz{.hertz = 105, .seconds = 0.42, .sweep = 0.5, .resonance = 310, .jitter = 0.22});
  foley.Add(Buzz{.hertz = 100, .seconds = 0.4, .gain = 0.4, .sweep = 0.5, .resonance = 800, .jitter = 0.3});
  // Starts just after the others have ended and rises from 85 to 153 Hz.
  foley.Add(Buzz{.at = 0.44, .hertz = 85, .seconds = 0.14, .gain = 0.7, .sweep = 1.8, .resonance = 400});
}

/// Stone is dragged over stone: a rumble, a judder that small speakers can still give, and grit.
void Grinding(Foley& foley) {
  // With a start each 0.1 s and a length of 0.6 s, about six of these overlap, so no single swell
  // stands out.
  for (double at = 0; at < kRumbleSeconds; at += 0.1) {
    foley.Add(Hiss{.at = at, .hertz = 85, .seconds = 0.6, .gain = 0.55, .q = 1.2, .attack = 0.15});
    foley.Add(Hiss{.at = at, .hertz = foley.Between(170, 330), .seconds = 0.4, .gain = 0.3, .q = 2, .attack = 0.1});
  }
  // About 30 grains a second at uneven distances. The lower bound of the step must not be 0
  // together with the upper, or the loop would not end.
  for (double at = 0; at < kRumbleSeconds; at += foley.Between(0.015, 0.05)) {
    foley.Add(Hiss{.at = at,
                   .hertz = foley.Between(350, 800),
                   .seconds = 0.07,
                   .gain = foley.Between(0.15, 0.45),
                   .pan = foley.Between(-0.4, 0.4),
                   .attack = 0.004});
  }
  // Shorter, higher and fainter grains, about 45 a second, spread wider across the stereo field.
  for (double at = 0; at < kRumbleSeconds; at += foley.Between(0.004, 0.04)) {
    foley.Add(Hiss{.at = at,
                   .hertz = foley.Between(1100, 3200),
                   .seconds = 0.015,
                   .gain = foley.Between(0.02, 0.14),
                   .pan = foley.Between(-0.7, 0.7)});
  }
}

/// The wash of far rain, the patter of near drops, a dripping gutter, and wind in slow gusts.
void Rain(Foley& foley) {
  for (double at = 0; at < kRainSeconds; at += 0.5) {
    // Left and right get noise of their own; the same noise on both sides would be heard as one
    // spot in the middle.
    for (const double pan : {-1.0, 1.0}) {
      foley.Add(Hiss{.at = at, .hertz = 1900, .seconds = 2.5, .gain = 0.11, .pan = pan, .q = 0.3, .attack = 0.8});
    }
  }
  // About 140 drops a second. A step of 0 merely puts two drops at one moment. The cube makes loud
  // drops rare: gains run from 0.011 to 0.4, and a middling draw of 0.65 gives 0.11.
  for (double at = 0; at < kRainSeconds; at += foley.Between(0, 0.014)) {
    foley.Add(Hiss{.at = at,
                   .hertz = foley.Between(1200, 5500),
                   .seconds = foley.Between(0.006, 0.02),
                   .gain = 0.4 * std::pow(foley.Between(0.3, 1), 3),
                   .pan = foley.Between(-1, 1),
                   .q = 2});
  }
  for (double at = 0; at < kRainSeconds; at += foley.Between(0.15, 0.9)) {
    // A bend below 1 starts the ring lower and lets it glide up, the plop of a drop into water.
    foley.Add(Ring{.at = at,
                   .hertz = foley.Between(1100, 2100),
                   .seconds = 0.06,
                   .gain = foley.Between(0.05, 0.2),
                   .pan = foley.Between(-0.8, 0.8),
                   .bend = 0.7});
  }
  // A gust takes 3 s to swell and lasts 9, while the next starts after 3 to 6 s, so they overlap.
  // A late one runs well past the 20 s of the loop.
  for (double at = 0; at < kRainSeconds; at += foley.Between(3, 6)) {
    foley.Add(Hiss{.at = at,
                   .hertz = foley.Between(240, 380),
                   .seconds = 9,
                   .gain = 0.12,
                   .pan = foley.Between(-0.6, 0.6),
                   .sweep = foley.Between(0.7, 1.9),
                   .q = 3,
                   .attack = 3});
  }
}

struct Effect {
  const char* name;
  // Receives an empty bench and leaves its sound there; room, loop and loudness are applied
  // afterwards by main.
  void (*make)(Foley&);
  /// Of its loudest tenth of a second. The music averages -23.
  double loudness;
  // 0 leaves out the room, and likewise 0 for loopSeconds means a sound that plays once.
  float room = 0;
  double loopSeconds = 0;
};

// The names become the names of the files, so a change here changes what is written.
constexpr Effect kEffects[] = {
    {.name = "Button Press 1", .make = Click, .loudness = -22, .room = 0.06F},
    {.name = "JimKeyFail", .make = Refusal, .loudness = -17, .room = 0.1F},
    {.name = "Swoosh 1", .make = Swoosh, .loudness = -20, .room = 0.1F},
    {.name = "Photo Snap", .make = Shutter, .loudness = -21, .room = 0.08F},
    {.name = "Photo Snap End", .make = PrintLands, .loudness = -20, .room = 0.08F},
    {.name = "LookInOpenSFX", .make = WindowOpens, .loudness = -20, .room = 0.15F},
    {.name = "LookInCloseSFX", .make = WindowCloses, .loudness = -20, .room = 0.15F},
    {.name = "Chain Sound 1", .make = Chain, .loudness = -19, .room = 0.12F},
    {.name = "Glass Break", .make = GlassBreaks, .loudness = -16, .room = 0.2F},
    {.name = "Pot Break", .make = PotBreaks, .loudness = -17, .room = 0.2F},
    {.name = "Kim_Keypad_Success", .make = CodeAccepted, .loudness = -18, .room = 0.06F},
    {.name = "Kim_Keypad_Fail", .make = CodeRefused, .loudness = -18, .room = 0.06F},
    {.name = "fart", .make = Fart, .loudness = -18, .room = 0.1F},
    {.name = "DemoCrumble", .make = Grinding, .loudness = -19, .loopSeconds = kRumbleSeconds},
    {.name = "Rain-sound-loop", .make = Rain, .loudness = -31, .loopSeconds = kRainSeconds},
};

}  // namespace
}  // namespace ondrevo

int main(int count, char** arguments) {
  using namespace ondrevo;
  if (count != 2) Fail("usage: ondrevo-effects FOLDER");
  for (const Effect& effect : kEffects) {
    // A new bench for each effect starts the chance afresh, so changing one effect leaves the
    // others as they were.
    Foley foley;
    effect.make(foley);
    // The echoes are added before the loop is folded, so they are part of it. The loudness comes
    // last, because both steps change the level.
    if (effect.room > 0) foley.AddRoom(effect.room);
    if (effect.loopSeconds > 0) foley.wave.FoldAt(effect.loopSeconds);
    foley.wave.SetPeakLoudness(effect.loudness);
    foley.wave.WriteOgg(std::string(arguments[1]) + "/" + effect.name + ".ogg");
  }
}
