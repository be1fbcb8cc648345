#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ondrevo {

/// Sums values up in 64 bits, so that a change in any of them shows. Add fields one by one: the padding inside a
/// structure is not part of its value.
class Fingerprint {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T> Fingerprint& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= sizeof(T); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, sizeof(word));
      Mix(word);
    }
    if (at < sizeof(T)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, sizeof(T) - at);
      Mix(word ^ (std::uint64_t(sizeof(T) - at) << 56));
    }
    return *this;
  }

  std::uint64_t Value() const { return _value; }

 private:
  void Mix(std::uint64_t word) {
    _value = (_value ^ word) * 0x9e3779b97f4a7c15ULL;
    _value ^= _value >> 29;
  }

  std::uint64_t _value = 0xcbf29ce484222325ULL;
};

}  // namespace ondrevo
