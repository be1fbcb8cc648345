#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/service.h"

namespace ondrevo {

/// Settings that survive a restart, kept in one file of the data folder. A key holds an integer, a float or a text;
/// asked for another type, it gives the fallback.
class Preferences : public Service<Preferences> {
 public:
  static constexpr const char* kFileName = "Preferences.json";

  /// Reads the file. A damaged one gives a warning and no keys.
  Preferences();
  /// Saves what has changed.
  ~Preferences() { Save(); }

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const { return Value(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Value(key, fallback); }
  std::string GetString(std::string_view key, const std::string& fallback = "") const { return Value(key, fallback); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteAll();

  /// Writes the file if anything has changed.
  void Save();

 private:
  using Stored = std::variant<int, float, std::string>;

  template <class T>
  T Value(std::string_view key, const T& fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Set(std::string_view key, Stored value);

  std::map<std::string, Stored, std::less<>> _values;
  bool _changed = false;
};

}  // namespace ondrevo
