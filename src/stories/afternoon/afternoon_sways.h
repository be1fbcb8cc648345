/*
 * Four thin types over SpineSway, each of which fixes its motion at construction, kBow for the
 * head in hands and kTwist for the others, and forwards its start and stop calls to the base. Two
 * pass a flag to SetSwaying; the others call Sway and StopSwaying.
 */
#pragma once

#include "stories/spine_sway.h"

/// Those who rock to and fro in the afternoon's stories.
namespace ondrevo {

struct QVJackGirlfriendSway final : SpineSway {
  QVJackGirlfriendSway() : SpineSway(kTwist) {}

  void SwayJackGirlfriend() { Sway(); }
  void StopSwayingJackGirlfriend() { StopSwaying(); }
};

struct QVMaySwayBastard final : SpineSway {
  QVMaySwayBastard() : SpineSway(kTwist) {}

  void SwayBastard() { SetSwaying(true); }
  void StopSwayingBastard() { SetSwaying(false); }
};

struct QVMaySwayHussy final : SpineSway {
  QVMaySwayHussy() : SpineSway(kTwist) {}

  void SwayHussy() { SetSwaying(true); }
  void StopSwayingHussy() { SetSwaying(false); }
};

struct QVBastardSwayWithHeadInHands final : SpineSway {
  QVBastardSwayWithHeadInHands() : SpineSway(kBow) {}

  void SwayBastard() { Sway(); }
  void StopSwayingBastard() { StopSwaying(); }
};

}  // namespace ondrevo
