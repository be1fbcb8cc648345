/*
 * Keeps the list of screen sizes that a desktop player may choose from, and adjusts the screen for
 * the Switch and for handheld devices. SetUpResolution fills the list, picks an index and applies
 * it. StepResolution then moves only the index, and the screen stays as it is until
 * ApplyResolution runs. `_sizeInForce` holds the size last applied, which tells a waiting choice
 * from the current one. An empty list means that there is no choice, and the methods that index
 * into it return early.
 */
#include <fmt/core.h>

#include <algorithm>

#include "controls/cursor_control.h"
#include "core/game.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "screens/options_manager.h"

namespace ondrevo {
namespace {

constexpr const char* kIndexKey = "currentResolutionIndex";
constexpr int kTallestChoice = 1440;

auto FindSize(std::vector<Resolution>& sizes, const Resolution& wanted) {
  return std::ranges::find_if(sizes, [&](const Resolution& size) { return size.SameSize(wanted); });
}

/// Keeps the display's shape, lying on its long side.
void SetHeight(int height) {
  const Resolution display = Screen::Get().DisplayResolution();
  // std::minmax returns references, so `display` has to be a named local that outlives them.
  const auto [shorter, longer] = std::minmax(display.width, display.height);
  // Multiplies before dividing, since integer division would otherwise lose the ratio: 2048 x 1536
  // at height 480 gives 2048 * 480 / 1536 = 640, so 640 x 480.
  Screen::Get().SetResolution(longer * height / shorter, height);
}

void SetUpTablet() {
  const Resolution display = Screen::Get().DisplayResolution();
  const int shorter = std::min(display.width, display.height);
  if (shorter <= 1536) {
    Game().UpdateOilPaintToSuperLow();
    SetHeight(480);
  } else {
    Game().UpdateOilPaintToLow();
    SetHeight(shorter <= 1668 ? 768 : 960);
  }
}

}  // namespace

bool QVOptionsManager::CanChangeResolution() { return Application::Get().IsDesktop(); }

std::vector<Resolution> QVOptionsManager::GetResolutions() {
  std::vector<Resolution> sizes;
  for (const Resolution& mode : Screen::Get().SupportedModes()) {
    // A size listed again adds no entry; the later mode's refresh rate replaces the earlier one.
    if (const auto known = FindSize(sizes, mode); known != sizes.end()) {
      known->refreshRate = mode.refreshRate;
    } else {
      sizes.push_back(mode);
    }
  }
  return sizes;
}

void QVOptionsManager::SetUpResolution() {
  _sizeInForce = Screen::Get().CurrentResolution();
  if (CanChangeResolution()) {
    _resolutions = GetResolutions();
    std::erase_if(_resolutions, [](const Resolution& size) { return size.height > kTallestChoice; });
    SetResolutionIndex();
    ApplyResolution();
  }
  // Runs last, so a fixed size set here replaces one applied above.
  if (!CanChangeResolution() || Game().isNintendoSwitch || Game().isMobile) SetupResolutionForNonPCMac();
}

void QVOptionsManager::SetResolutionIndex() {
  if (_resolutions.empty()) return;
  const int count = int(_resolutions.size());
  const auto current = FindSize(_resolutions, Screen::Get().CurrentResolution());
  const int firstChoice = current != _resolutions.end() ? int(current - _resolutions.begin()) : count / 2;
  // A stored index may exceed the list: 9 with six sizes becomes 5. With nothing stored, the
  // current size is chosen, or the middle entry if that size is not listed.
  _currentResolutionIndex = std::clamp(Preferences::Get().GetInt(kIndexKey, firstChoice), 0, count - 1);
}

void QVOptionsManager::SetupResolutionForNonPCMac() {
  const Application& application = Application::Get();
  if (Game().isNintendoSwitch) {
    Screen::Get().SetResolution(1280, 720);
  } else if (application.platform == Platform::IPhone) {
    Screen::Get().fixedDpiFactor = 0.5F;
    if (application.deviceModel.find("iPad") != std::string::npos) SetUpTablet();
  } else if (application.platform == Platform::Android) {
    Screen::Get().fixedDpiFactor = 0.5F;
    Game().UpdateOilPaintToLow();
    SetHeight(720);
  }
}

void QVOptionsManager::StepResolution(int direction) {
  PlaySound(kClickSound);
  if (_resolutions.empty()) return;
  const int count = int(_resolutions.size());
  // Adding `count` keeps the remainder from going negative: with five sizes, a step left from 0
  // gives (0 - 1 + 5) % 5 = 4, the last.
  _currentResolutionIndex = (_currentResolutionIndex + direction + count) % count;
  UpdateResolutionButton();
  applyOptionsButton->SetActive(!_resolutions[_currentResolutionIndex].SameSize(_sizeInForce));
}

void QVOptionsManager::ApplyOptionsTapped() {
  PlaySound(kClickSound);
  applyOptionsButton->SetActive(false);
  ApplyResolution();
}

void QVOptionsManager::ApplyIfOffered() {
  // The button's own active flag is the record that a choice is waiting.
  if (applyOptionsButton->ActiveSelf()) ApplyOptionsTapped();
}

void QVOptionsManager::ApplyResolution() {
  if (_resolutions.empty()) return;
  _sizeInForce = _resolutions[_currentResolutionIndex];
  Screen::Get().SetResolution(_sizeInForce.width, _sizeInForce.height);
  cursorControl->UpdateCursorAfterResolution(float(_sizeInForce.width));
  Preferences::Get().SetInt(kIndexKey, _currentResolutionIndex);
}

void QVOptionsManager::UpdateResolutionButton() const {
  if (_resolutions.empty()) {
    resolutionLabel->text.clear();
    return;
  }
  const Resolution& size = _resolutions[_currentResolutionIndex];
  resolutionLabel->text = fmt::format("{} x {}", size.width, size.height);
}

}  // namespace ondrevo
