/*
 * Starts its shot just once, on the first update with a game in play.
 */
#include "sequences/sequence_starter.h"

#include "core/game.h"

namespace ondrevo {

void QVSequenceStarter::Update() {
  if (_performed || Game().gameState != State::InGame) return;
  _performed = true;
  shot->PerformShot();
}

}  // namespace ondrevo
