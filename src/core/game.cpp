/*
 * Changes the game state before refreshing the HUD, and combines the saved pad choice with the
 * build's permission.
 */
#include "core/game.h"

#include "engine/platform/preferences.h"
#include "screens/hud_control.h"

namespace ondrevo {

void SetState(State state) {
  Game().gameState = state;
  UpdateHUD();
}

void UpdateHUD() { Stories().hudControl->UpdateHUD(); }

bool IsPadSelected() { return Preferences::Get().GetInt("isPadControlSelected") == 1 && Game().allowPadControl; }

}  // namespace ondrevo
