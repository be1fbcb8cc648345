/*
 * Loads the settings from a JSON object into a map when built, and writes the whole map back on
 * saving. The setters raise a flag where a value really changes; without it, saving does nothing.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ondrevo {

Preferences::Preferences() {
  const std::optional<std::string> text = DataFolder::Get().Read(kFileName);
  if (!text) return;
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    log::Warning("{} is damaged; using the default settings", kFileName);
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // Measured as a double before it is narrowed: 3000000000 fails here and ends in the warning
    // instead of wrapping round.
    if (value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max()) {
      _values[key] = value.get<int>();
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      _values[key] = value.get<float>();
    } else if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else {
      log::Warning("{} holds no usable value for \"{:.40}\"; using its default", kFileName, key);
    }
  }
}

void Preferences::Set(std::string_view key, Stored value) {
  const auto [place, isNew] = _values.try_emplace(std::string(key));
  // A new key starts out as the integer 0, so setting it to 0 shows no difference; isNew catches
  // that.
  _changed |= isNew || place->second != value;
  place->second = std::move(value);
}

void Preferences::DeleteAll() {
  _changed |= !_values.empty();
  _values.clear();
}

void Preferences::Save() {
  if (!_changed) return;
  auto json = nlohmann::json::object();
  for (const auto& entry : _values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // A failed write leaves the flag up, so the next save tries again. Bytes that are not UTF-8 are
  // replaced, where dump would otherwise throw.
  _changed = !DataFolder::Get().Write(kFileName, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace ondrevo
