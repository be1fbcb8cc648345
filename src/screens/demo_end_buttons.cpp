#include "screens/demo_end_buttons.h"

#include "core/game.h"
#include "engine/platform/application.h"

namespace ondrevo {
namespace {

/// The buttons stay up through the fade, so a press during it must do nothing.
void FadeOutAndThen(Component& button, void (Application::*leave)()) {
  if (Game().gameState == State::IgnoreMe) return;
  PlaySound(kClickSound);
  Game().gameState = State::IgnoreMe;
  Game().VignetteFadeIn(1);
  button.After(1, [leave] { (Application::Get().*leave)(); });
}

}  // namespace

void OpenStorePage() {
  PlaySound(kClickSound);
  Application::Get().OpenAddress(ONDREVO_STORE_URL);
}

void QVDemoEndReplayButtonPressed::Tapped() { FadeOutAndThen(*this, &Application::ReloadScene); }

void QVDemoEndQuitButtonPressed::Tapped() { FadeOutAndThen(*this, &Application::Quit); }

}  // namespace ondrevo
