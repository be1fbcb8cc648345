#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace ondrevo::gl {

/// A linked pair of shaders. Setting a uniform that it does not use does nothing.
class Program {
 public:
  /// From shaders/`vertex`.vert and shaders/`fragment`.frag, each headed by `defines`.
  Program(const std::string& vertex, const std::string& fragment, const std::string& defines);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Makes it the current program, which it must be for the setters.
  Program& Use();
  Program& Set(PropertyName name, float value);
  Program& Set(PropertyName name, Vec2 value);
  Program& Set(PropertyName name, Vec3 value);
  Program& Set(PropertyName name, Vec4 value) { return Set(name, std::span<const Vec4>(&value, 1)); }
  Program& Set(PropertyName name, std::span<const Vec4> values);
  Program& Set(PropertyName name, const Mat4& value) { return Set(name, std::span<const Mat4>(&value, 1)); }
  Program& Set(PropertyName name, std::span<const Mat4> values);
  /// Binds a texture to the sampler of that name.
  Program& Bind(PropertyName name, unsigned texture);

 private:
  struct Uniform {
    PropertyName name;
    int location;
    int textureUnit;
  };
  const Uniform* Find(PropertyName name) const;
  void ListUniforms();

  unsigned _id;
  std::vector<Uniform> _uniforms;
};

/// The variants of one pair of shaders. Each is compiled when first needed, with a "#define" for every feature asked
/// for: a software rasteriser runs both arms of a branch, so a feature that is off must be absent.
class ProgramFamily {
 public:
  /// Bit i of a variant's number defines `features[i]`.
  ProgramFamily(std::string vertex, std::string fragment, std::vector<const char*> features = {})
      : _vertex(std::move(vertex)), _fragment(std::move(fragment)), _features(std::move(features)) {}

  Program& Use(unsigned variant = 0);

 private:
  std::string _vertex;
  std::string _fragment;
  std::vector<const char*> _features;
  std::map<unsigned, Program> _variants;
};

}  // namespace ondrevo::gl
