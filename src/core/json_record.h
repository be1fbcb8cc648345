#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

/// Plain records as JSON, for the two sources that read and write the game's files. A record lists its members once,
/// in a function `Members(record, visit)`, and that order is the file's.
namespace ondrevo::json_record {

using Json = nlohmann::ordered_json;

template <class Visit>
void Members(Vec3& vector, Visit visit) {
  visit("x", vector.x);
  visit("y", vector.y);
  visit("z", vector.z);
}

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
Json Write(T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (kIsList<T>) {
    Json list = Json::array();
    for (auto& entry : value) list.push_back(Write(entry));
    return list;
  } else {
    Json object = Json::object();
    Members(value, [&object](const char* key, auto& member) { object[key] = Write(member); });
    return object;
  }
}

/// False if a value has the wrong type or does not fit; `badKey` then names it. Members without a key keep theirs.
template <class T>
bool Read(const nlohmann::json& json, T& value, std::string& badKey) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    if (std::is_same_v<T, bool> ? !json.is_boolean() : !json.is_string()) return false;
    value = json.get<T>();
    return true;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (std::is_integral_v<T> ? !json.is_number_integer() : !json.is_number()) return false;
    if (!(std::abs(json.get<double>()) <= double(std::numeric_limits<T>::max()))) return false;
    value = json.get<T>();
    return true;
  } else if constexpr (kIsList<T>) {
    if (!json.is_array()) return false;
    for (const auto& entry : json) {
      if (!Read(entry, value.emplace_back(), badKey)) return false;
    }
    return true;
  } else {
    bool sound = json.is_object();
    Members(value, [&](const char* key, auto& member) {
      if (!sound || !json.contains(key)) return;
      sound = Read(json[key], member, badKey);
      if (!sound && badKey.empty()) badKey = key;
    });
    return sound;
  }
}

template <class Record>
std::string ToText(Record record) {
  return Write(record).dump(4, ' ', false, Json::error_handler_t::replace);
}

/// Fills `record` from `text`. Returns what is wrong with the text, or nothing.
template <class Record>
std::string FromText(std::string_view text, Record& record) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return "it is not a JSON object";
  std::string badKey;
  return Read(json, record, badKey) ? "" : "\"" + badKey + "\" has an unusable value";
}

}  // namespace ondrevo::json_record
