/*
 * Opens, closes and steers the options panel. OpenForThePlayer records the state it came from and
 * slides the panel in; closing slides it out and returns to that state after a short lock in
 * IgnoreMe. For pad control, PadRows builds a table of headings and handlers to suit the device,
 * and the selection is merely an index into it. Movement, action and underlining all read that
 * same table, so they agree on what a row is.
 */
#include "screens/options_manager.h"

#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/platform/application.h"
#include "engine/render/effects.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "photos/photo_wall_manager.h"
#include "screens/helper_icon_controller.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

/// Where the panel and the quit block stand.
struct Stop {
  float panel;
  float quit;
};
// Local x positions: the panel enters from kWaiting and leaves to kGone. The quit block travels
// separately, with stops of its own.
constexpr Stop kWaiting{-1000, -990};
constexpr Stop kOpen{0, 5};
constexpr Stop kOpenOnPhone{40, 45};
constexpr Stop kGone{-1200, -1190};

bool IsHandheld() { return Game().isNintendoSwitch || Game().isMobile; }

void SetX(Object& object, float x) {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({x, position.y, position.z});
}

// Both objects are freed of earlier slides first, so that a quick close does not compete with an
// unfinished opening. The two moves last equally long, so the returned tween also marks the end of
// the panel's.
Tween& Slide(const QVOptionsManager& options, Stop to, float seconds, Ease ease) {
  tween::Cancel(*options.optionsMenuHolder);
  tween::Cancel(*options.quitButtonHolder);
  tween::MoveLocalX(*options.optionsMenuHolder, to.panel, seconds).With(ease);
  return tween::MoveLocalX(*options.quitButtonHolder, to.quit, seconds).With(ease);
}

}  // namespace

void QVOptionsManager::Started() {
  // Only icons active at this moment are collected.
  for (auto* icon : Scene::Get().AllActive<QVHelperIconController>()) _helperIconControllers.emplace_back(icon);
  SetUpResolution();
  SetUpAudio();
  appVersionLabel->GetObject().SetActive(false);
  SetX(*quitButtonHolder, kWaiting.quit);
  SetupTheOptionForConsoleOrPC();
}

void QVOptionsManager::SetupTheOptionForConsoleOrPC() const {
  const bool desktop = !IsHandheld();
  displayOptionsHolder->SetActive(desktop);
  deviceToggleHolder->SetActive(desktop);
  // On handhelds the display and device choices are hidden, so the remaining groups take other
  // heights: 112 in place of 25, and 0 in place of -32.
  deviceOptionsHolder->SetLocalPosition({0, desktop ? 25 : 112, 0}).SetActive(true);
  padOptionsHolder->SetLocalPosition({0, desktop ? -32 : 0, 0});
}

void QVOptionsManager::OpenForThePlayer() {
  const State state = Game().gameState;
  if (state != State::Splash && state != State::InGame) return;
  if (QVPhotoWallManager::instance->ShouldPausePlayersControl) return;
  // Must be recorded before the state is overwritten and before ShowOptionsMenu, since OffersQuit
  // reads it to decide on the quit button.
  previousState = state;
  Game().gameState = State::OptionsMenu;
  ShowOptionsMenu();
  PlaySound(kClickSound);
}

void QVOptionsManager::CloseForThePlayer() {
  // The button can still be hit while the panel slides away, and a second return would end whatever began after the
  // first.
  if (Game().gameState != State::OptionsMenu) return;
  // The lock holds until BackToPrevious restores the state after half a second, by which time the
  // quarter-second slide is over.
  Game().gameState = State::IgnoreMe;
  PlaySound(kClickSound);
  HideOptionsMenu();
  BackToPrevious();
}

void QVOptionsManager::ShowOptionsMenu() {
  PlaySound(kClickSound);
  _inMotion = true;
  SetResolutionIndex();
  Interactions().ResetHighlightModelsExcept(kNone);
  messagingManager->HideMessageTemp(0.25F);
  for (Object* object : hiddenWhileOpen) object->SetActive(false);

  appVersionLabel->GetObject().SetActive(true);
  applyOptionsButton->SetActive(false);
  SetupTheOptionForConsoleOrPC();
  controlOptionsHolder->SetActive(Game().allowPadControl);
  touchControlOptionsHolder->SetActive(Game().isMobile);
  quitButtonHolder->SetActive(OffersQuit());
  // Selection starts at the first row on each opening, and the underlines are redrawn to match.
  _padControlSelectedIndex = 0;
  UpdateAfterPadInput();
  SetUpButtons();

  FadeBlur(0, 1, 0.5F);
  SetX(*optionsMenuHolder, kWaiting.panel);
  SetX(*quitButtonHolder, kWaiting.quit);
  UpdateHUD();
  // An iPad counts as mobile but uses the same stop as a desktop.
  const bool phone = Game().isMobile && !Game().isiPad;
  Slide(*this, phone ? kOpenOnPhone : kOpen, 0.5F, Ease::OutSine).Then([this] { _inMotion = false; });
}

void QVOptionsManager::HideOptionsMenu() {
  PlaySound(kClickSound);
  // Cleared here rather than left to the opening slide's Then, as Slide cancels that tween if it
  // is still running.
  _inMotion = false;
  appVersionLabel->GetObject().SetActive(false);
  FadeBlur(1, 0, 0.25F);
  // The banner and the hidden objects return only after the panel has gone.
  Slide(*this, kGone, 0.25F, Ease::InSine).Then([this] {
    messagingManager->ShowMessageTemp(0.5F);
    for (Object* object : hiddenWhileOpen) object->SetActive(true);
  });
}

void QVOptionsManager::BackToPrevious() {
  After(0.5F, [this] { SetState(previousState); });
}

// Drops the blur and version label without moving the panel or changing the game state.
void QVOptionsManager::ForceCloseOptionsMenu() {
  appVersionLabel->GetObject().SetActive(false);
  FadeBlur(1, 0, 0);
}

void QVOptionsManager::QuitGame() {
  // Together with the IgnoreMe below, this lets only the first press through.
  if (Game().gameState != State::OptionsMenu) return;
  PlaySound(kClickSound);
  Game().VignetteFadeIn(1);
  Slide(*this, kWaiting, 0.5F, Ease::InSine);
  Game().gameState = State::IgnoreMe;
  // From the title this ends the program. From a game it saves and reloads the scene instead. Both
  // wait one second, the length of the fade to black.
  if (previousState == State::Splash) {
    After(1, [] { Application::Get().Quit(); });
  } else {
    Game().SaveGameJSON();
    After(1, [] { Application::Get().ReloadScene(); });
  }
}

// Quit is missing in one case only: a handheld whose options were opened from the title.
bool QVOptionsManager::OffersQuit() const { return previousState != State::Splash || !IsHandheld(); }

void QVOptionsManager::FadeBlur(float from, float to, float seconds) {
  if (!Game().ppOn) return;
  postProcessingVolume->blur = {.active = true, .amount = from};
  // This cancels every tween on this component's object, so a second kind of tween there would be
  // stopped too.
  tween::Cancel(GetObject());
  tween::Value(GetObject(), from, to, seconds, [this](float amount) { UpdatePPBlueValueValue(amount); });
}

void QVOptionsManager::UpdatePPBlueValueValue(float val) const { postProcessingVolume->blur.amount = val; }

// The order of rows is the order of selection, and the device row has to stay at kDeviceRow. A
// desktop with a pad has nine rows, from music at 0 to quit at 8; a console has six, or seven when
// quit is offered.
std::vector<QVOptionsManager::PadRow> QVOptionsManager::PadRows() const {
  using Self = QVOptionsManager;
  const bool touch = Game().isMobile && !Game().isNintendoSwitch;
  // With the mouse chosen, the selection still runs over the four rows that show, but does nothing.
  if (!IsHandheld() && !IsPadSelected()) return std::vector<PadRow>(kDeviceRow + 1);

  std::vector<PadRow> rows{{musicHeading, &Self::UpdateMusicLeftButtonPressed, &Self::UpdateMusicRightButtonPressed},
                           {sxfHeading, &Self::UpdateSFXLeftButtonPressed, &Self::UpdateSFXRightButtonPressed}};
  if (!IsHandheld()) {
    rows.push_back({resolutionLabel, &Self::UpdateResolutionLeftButtonPressed,
                    &Self::UpdateResolutionRightButtonPressed, &Self::ApplyIfOffered});
    rows.push_back({deviceHeading, &Self::UpdateDeviceButtonPressed, &Self::UpdateDeviceButtonPressed});
  }
  if (!touch) {
    rows.push_back({invertXHeading, &Self::UpdateInvertXButtonPressed, &Self::UpdateInvertXButtonPressed});
    rows.push_back({invertYHeading, &Self::UpdateInvertYButtonPressed, &Self::UpdateInvertYButtonPressed});
    rows.push_back({sensitivityHeading, &Self::UpdatePadSensitivityLeftButtonPressed,
                    &Self::UpdatePadSensitivityRightButtonPressed});
    rows.push_back({sensitivityPointerHeading, &Self::UpdatePointerSensitivityLeftButtonPressed,
                    &Self::UpdatePointerSensitivityRightButtonPressed});
  }
  if (OffersQuit()) rows.push_back({.heading = quitGameHeading, .confirm = &Self::QuitGame});
  if (touch) {
    // Without headings nothing is underlined on touch, though the rows keep their handlers.
    for (PadRow& row : rows) row.heading = nullptr;
  }
  return rows;
}

void QVOptionsManager::MoveSelection(int step) {
  const int count = int(PadRows().size());
  // Adding `count` keeps the sum from going negative: with nine rows, a step of -1 from row 0
  // gives (0 - 1 + 9) % 9 = 8. This holds for steps no larger than the number of rows.
  _padControlSelectedIndex = (_padControlSelectedIndex + step + count) % count;
  UpdateAfterPadInput();
}

QVOptionsManager::PadRow QVOptionsManager::SelectedRow() const {
  const std::vector<PadRow> rows = PadRows();
  // The table can shrink under the index, from nine rows to four when the mouse is chosen. An
  // index past the end then yields an empty row, with no heading and no handlers.
  return size_t(_padControlSelectedIndex) < rows.size() ? rows[_padControlSelectedIndex] : PadRow{};
}

// `action` names which of the row's handlers to run, and a row without that handler ignores the
// press.
void QVOptionsManager::ActOnSelection(Handler PadRow::*action) {
  if (const Handler handler = SelectedRow().*action) (this->*handler)();
}

void QVOptionsManager::UpdateAfterPadInput() {
  const Label* selected = SelectedRow().heading;
  for (Label* heading : {musicHeading, sxfHeading, resolutionLabel, deviceHeading, invertXHeading, invertYHeading,
                         sensitivityHeading, sensitivityPointerHeading, quitGameHeading}) {
    // Every heading is set, which also clears the old underline. A null selection matches none of
    // them.
    heading->style.underline = heading == selected;
  }
}

}  // namespace ondrevo
