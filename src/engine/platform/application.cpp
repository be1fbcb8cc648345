/*
 * Hands web addresses to the browser through SDL; with `launchesBrowser` off it still checks and
 * logs the address and reports success, so that callers take the same path.
 */
#include "engine/platform/application.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/platform/log.h"

namespace ondrevo {

bool Application::OpenAddress(const std::string& address) const {
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    log::Error("Refused to open \"{}\": not a web address", address);
    return false;
  }
  log::Info("Opening {}", address);
  if (!launchesBrowser || SDL_OpenURL(address.c_str()) == 0) return true;
  log::Error("Could not open {}: {}", address, SDL_GetError());
  return false;
}

}  // namespace ondrevo
