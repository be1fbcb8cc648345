#pragma once

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;

namespace ondrevo {

/// The real keyboard, mouse, touch screen and pads: turns the window's events into `Input`'s. Pads may come and go at
/// any time, and all of them act as one.
class InputDevices {
 public:
  InputDevices();
  ~InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

  /// Takes all that the window has to tell. Closing it asks the application to quit.
  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void Unplug(std::int32_t pad);

  bool _padsAvailable;
  std::map<std::int32_t, std::shared_ptr<void>> _pads;
};

}  // namespace ondrevo
