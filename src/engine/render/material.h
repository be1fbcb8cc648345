#pragma once

#include <string_view>

#include "engine/render/fingerprint.h"
#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

/// The name of a material property or keyword. It is hashed where it is written, so looking one up costs little.
class PropertyName {
 public:
  constexpr PropertyName(std::string_view name) {
    for (const char c : name) _hash = (_hash ^ std::uint8_t(c)) * 16777619U;
  }
  constexpr PropertyName(const char* name) : PropertyName(std::string_view(name)) {}
  constexpr bool operator==(const PropertyName&) const = default;

 private:
  std::uint32_t _hash = 2166136261U;
};

enum class Shading {
  /// By the key light, the ambient light and the lamps.
  Lit,
  /// In its own colours.
  Unlit,
  /// From "_ColorBottom" at the horizon to "_ColorTop" overhead.
  SkyGradient,
  /// Lit, with wall and trim colours for two times, mixed by "_PastPresent".
  TimeShift,
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn: vertex colour times "_Color" times "_MainTex". A material is a value, so every renderer
/// has its own. docs/rendering.md lists the properties and keywords that the shaders know.
class Material {
 public:
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool twoSided = false;

  float GetFloat(PropertyName name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }
  Vec4 GetVector(PropertyName name, Vec4 fallback = Vec4(0)) const;
  Color GetColor(PropertyName name = "_Color") const { return GetVector(name, Color(1)); }
  TextureRef GetTexture(PropertyName name = "_MainTex") const;
  Vec2 GetTextureOffset(PropertyName name) const { return GetVector(name); }
  bool HasKeyword(PropertyName keyword) const { return GetFloat(keyword) != 0; }

  Material& SetFloat(PropertyName name, float value) { return SetVector(name, Vec4(value)); }
  Material& SetVector(PropertyName name, Vec4 value);
  Material& SetColor(PropertyName name, Color color) { return SetVector(name, color); }
  Material& SetTexture(PropertyName name, TextureRef texture);
  Material& SetTextureOffset(PropertyName name, Vec2 offset) { return SetVector(name, Vec4(offset, 0, 0)); }
  Material& SetKeyword(PropertyName keyword, bool on) { return SetFloat(keyword, on ? 1 : 0); }

  /// Changes whenever anything that it draws with does.
  void AddTo(Fingerprint& print) const;

 private:
  struct Property {
    PropertyName name;
    Vec4 value{0};
    TextureRef texture;
  };
  const Property* Find(PropertyName name) const;
  Property& Need(PropertyName name);

  std::vector<Property> _properties;
};

/// A material that ignores light, such as an icon's.
Material UnlitMaterial(TextureRef texture = nullptr, Blend blend = Blend::Opaque);

}  // namespace ondrevo
