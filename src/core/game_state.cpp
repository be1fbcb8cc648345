/*
 * Turns a game state into its name by using the state's number as an index into a fixed table.
 */
#include "core/game_state.h"

#include <array>

namespace ondrevo {

// The names must stand in the enum's order: InGame is 1 and so yields the second entry. A value
// past the table's end makes at() throw.
std::string_view NameOf(GameState state) {
  // clang-format off
  static constexpr std::array<std::string_view, kGameStateCount> kNames{
      "Splash", "InGame", "InSecurityCameraFloor2", "InSecurityCameraRoof", "InSmartPhoneCamera", "InPolaroidMenu",
      "InPolaroidMenuAfterReveal", "InPolaroid", "InNewsPaper", "InJuliePc", "InKimPc", "TakeAPhoto",
      "TakeAPhotoReveal", "DismissAPhoto", "IgnoreMe", "IgnoreMePuzzleComplete", "DismissYellowKey",
      "DismissGreenKey", "GameFinishedScreen", "LookInTutorial", "KeyTutorial", "DoorTutorial", "OptionsMenu",
      "DemoEnd", "DismissJimInvite", "DismissLeroyInvite", "DismissJohnInvite", "DismissMayInvite",
      "CreditsIgnoreMe", "Credits", "SplashWaitingToPlay"};
  // clang-format on
  return kNames.at(size_t(state));
}

}  // namespace ondrevo
