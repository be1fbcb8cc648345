#pragma once

#include <cassert>

namespace ondrevo {

/// Base of the engine's services. While one exists, `T::Get()` reaches it; the `Engine` owns one of each, and a test
/// may make just the ones it needs.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Get() {
    assert(_current != nullptr);
    return static_cast<T&>(*_current);
  }
  static bool Exists() { return _current != nullptr; }

 protected:
  Service() { _current = this; }
  ~Service() {
    if (_current == this) _current = nullptr;
  }

 private:
  static inline Service* _current = nullptr;
};

}  // namespace ondrevo
