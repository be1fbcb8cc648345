#pragma once

#include "sequences/shot.h"

namespace ondrevo {

/// Performs the camera sequence that a developer asked for at launch, once a game is in play: the steps that a shot
/// forces act only on stories that are active, so the title and the intro are no place for it.
class QVSequenceStarter final : public Component {
 public:
  Link<QVShot> shot;

 private:
  void Update() override;

  bool _performed = false;
};

}  // namespace ondrevo
