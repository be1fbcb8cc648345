#pragma once

#include <string>

#include "engine/service.h"

namespace ondrevo {

/// The kind of device that the game behaves as. It is chosen at launch, so one program runs every device's path.
enum class Platform { Windows, MacOS, Android, IPhone, Console };

/// What the game knows of the running program, and what it may ask of the frame loop.
class Application : public Service<Application> {
 public:
  Platform platform = Platform::Windows;
  std::string deviceModel;
  std::string version;
  int targetFrameRate = 60;

  bool IsDesktop() const { return platform == Platform::Windows || platform == Platform::MacOS; }

  /// Both take effect at the end of the frame.
  void Quit() { quitRequested = true; }
  void ReloadScene() { reloadRequested = true; }
  bool quitRequested = false;
  bool reloadRequested = false;

  /// Opens an http or https address in the player's browser and logs it. Anything else is refused with an error.
  bool OpenAddress(const std::string& address) const;
  /// Off where nobody is watching, as under the test driver.
  bool launchesBrowser = true;
};

}  // namespace ondrevo
