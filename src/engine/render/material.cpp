/*
 * Keeps a material's properties in one list, searched from the front by hashed name; setters add
 * an entry on first use, while getters never do.
 */
#include "engine/render/material.h"

namespace ondrevo {

const Material::Property* Material::Find(PropertyName name) const {
  for (const Property& property : _properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

// The reference holds only until another new name is added, since growing the vector may move its
// entries.
Material::Property& Material::Need(PropertyName name) {
  for (Property& property : _properties) {
    if (property.name == name) return property;
  }
  return _properties.emplace_back(Property{name});
}

// The fallback serves only names without an entry: after `SetTexture` alone, the value is there as
// zero, and zero is returned.
Vec4 Material::GetVector(PropertyName name, Vec4 fallback) const {
  const Property* property = Find(name);
  return property ? property->value : fallback;
}

TextureRef Material::GetTexture(PropertyName name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

Material& Material::SetVector(PropertyName name, Vec4 value) {
  Need(name).value = value;
  return *this;
}

Material& Material::SetTexture(PropertyName name, TextureRef texture) {
  Need(name).texture = std::move(texture);
  return *this;
}

// Entries go in by order of first setting, so equal properties set in another order may give
// another print.
void Material::AddTo(Fingerprint& print) const {
  print.Add(shading).Add(blend).Add(twoSided);
  for (const Property& property : _properties) print.Add(property.name).Add(property.value).Add(property.texture.get());
}

Material UnlitMaterial(TextureRef texture, Blend blend) {
  Material material;
  material.shading = Shading::Unlit;
  material.blend = blend;
  return material.SetTexture("_MainTex", std::move(texture));
}

}  // namespace ondrevo
