#pragma once

#include <string_view>

namespace ondrevo {

/// What the game is doing, and so what input means. Known to the game as `QVGameManager::State`.
enum class GameState {
  Splash,
  InGame,
  InSecurityCameraFloor2,
  InSecurityCameraRoof,
  InSmartPhoneCamera,
  InPolaroidMenu,
  InPolaroidMenuAfterReveal,
  InPolaroid,
  InNewsPaper,
  InJuliePc,
  InKimPc,
  TakeAPhoto,
  TakeAPhotoReveal,
  DismissAPhoto,
  /// A transition is running; whoever ends it sets the next state.
  IgnoreMe,
  IgnoreMePuzzleComplete,
  DismissYellowKey,
  DismissGreenKey,
  GameFinishedScreen,
  LookInTutorial,
  KeyTutorial,
  DoorTutorial,
  OptionsMenu,
  DemoEnd,
  DismissJimInvite,
  DismissLeroyInvite,
  DismissJohnInvite,
  DismissMayInvite,
  CreditsIgnoreMe,
  Credits,
  SplashWaitingToPlay,
};
inline constexpr int kGameStateCount = 31;

/// The state's name as it is written above.
std::string_view NameOf(GameState state);

}  // namespace ondrevo
