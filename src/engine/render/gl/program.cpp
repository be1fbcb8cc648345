/*
 * Builds shader programs and hands them their uniforms by name. A family turns a variant's number
 * into defines, builds that program on first use and makes it current. Once linked, a program
 * lists its active uniforms and gives each sampler a texture unit, which `Bind` later looks up.
 * Setters write to whichever program is current, so `Use` comes before them.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <array>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ondrevo::gl {
namespace {

constexpr std::string_view kVersionLine = "#version 300 es\n";
using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum kind, const std::string& file, const std::string& defines) {
  std::string source = resources::Read("shaders/" + file).value_or("");
  // The version must stay the first line, so the defines go right after it. The `#line` keeps line
  // numbers in compile errors equal to those in the file.
  if (source.starts_with(kVersionLine)) source.insert(kVersionLine.size(), defines + "#line 2\n");
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached to the program, so its status and log can
  // still be read below.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  Message message{};
  glGetShaderInfoLog(shader, GLsizei(message.size()), nullptr, message.data());
  log::Error("The shader {} does not compile: {}", file, message.data());
}

}  // namespace

Program::Program(const std::string& vertex, const std::string& fragment, const std::string& defines)
    : _id(glCreateProgram()) {
  Attach(_id, GL_VERTEX_SHADER, vertex + ".vert", defines);
  Attach(_id, GL_FRAGMENT_SHADER, fragment + ".frag", defines);
  glLinkProgram(_id);
  GLint linked = 0;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) {
    ListUniforms();
    return;
  }
  Message message{};
  glGetProgramInfoLog(_id, GLsizei(message.size()), nullptr, message.data());
  log::Error("The shaders {} and {} do not link: {}", vertex, fragment, message.data());
  glDeleteProgram(_id);
  // The uniform list is still empty here, so later setters find nothing and make no GL call.
  _id = 0;
}

Program::~Program() { glDeleteProgram(_id); }

void Program::ListUniforms() {
  // `glUniform1i` below writes to the current program.
  Use();
  GLint count = 0;
  glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
  int units = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 64> text{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_id, GLuint(i), GLsizei(text.size()), nullptr, &length, &type, text.data());
    const std::string_view name = text.data();
    const GLint location = glGetUniformLocation(_id, text.data());
    const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_UNSIGNED_INT_SAMPLER_2D;
    // GL reports an array as "name[0]"; cutting at the bracket lets it be found by its bare name.
    // Anything but a sampler also carries a unit number, which goes unused.
    _uniforms.push_back({name.substr(0, name.find('[')), location, units});
    if (sampler) glUniform1i(location, units++);
  }
}

const Program::Uniform* Program::Find(PropertyName name) const {
  for (const Uniform& uniform : _uniforms) {
    if (uniform.name == name) return &uniform;
  }
  return nullptr;
}

Program& Program::Use() {
  glUseProgram(_id);
  return *this;
}

Program& Program::Set(PropertyName name, float value) {
  if (const Uniform* uniform = Find(name)) glUniform1f(uniform->location, value);
  return *this;
}

Program& Program::Set(PropertyName name, Vec2 value) {
  if (const Uniform* uniform = Find(name)) glUniform2fv(uniform->location, 1, &value.x);
  return *this;
}

Program& Program::Set(PropertyName name, Vec3 value) {
  if (const Uniform* uniform = Find(name)) glUniform3fv(uniform->location, 1, &value.x);
  return *this;
}

// `values` must hold at least one element if the shader uses the name, as the first is read for
// its address.
Program& Program::Set(PropertyName name, std::span<const Vec4> values) {
  if (const Uniform* uniform = Find(name)) glUniform4fv(uniform->location, GLsizei(values.size()), &values[0].x);
  return *this;
}

Program& Program::Set(PropertyName name, std::span<const Mat4> values) {
  if (const Uniform* uniform = Find(name)) {
    glUniformMatrix4fv(uniform->location, GLsizei(values.size()), GL_FALSE, &values[0][0].x);
  }
  return *this;
}

// Leaves this sampler's unit active, so a later `glBindTexture` without its own `glActiveTexture`
// replaces the texture bound here.
Program& Program::Bind(PropertyName name, unsigned texture) {
  if (const Uniform* uniform = Find(name)) {
    glActiveTexture(GL_TEXTURE0 + GLenum(uniform->textureUnit));
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  return *this;
}

Program& ProgramFamily::Use(unsigned variant) {
  auto found = _variants.find(variant);
  if (found == _variants.end()) {
    std::string defines;
    for (size_t bit = 0; bit < _features.size(); ++bit) {
      // Variant 3 defines the first two features, variant 2 only the second.
      if (variant >> bit & 1U) defines += fmt::format("#define {}\n", _features[bit]);
    }
    // Built in place, since a `Program` cannot be copied. Map entries never move, so references
    // handed out earlier stay valid as variants are added.
    found = _variants.try_emplace(variant, _vertex, _fragment, defines).first;
  }
  return found->second.Use();
}

}  // namespace ondrevo::gl
