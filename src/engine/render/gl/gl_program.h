#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace Kerbside {

// The text of assets/shaders/<name>.vert and .frag.
struct ShaderSource {
  // Throws FileError.
  explicit ShaderSource(const std::string& name);

  std::string Name;
  std::string Vertex;
  std::string Fragment;
};

class GlProgram {
 public:
  // `defines` is lines of the preprocessor that choose a variant. Throws with the compiler's words.
  GlProgram(const ShaderSource& source, const std::string& defines);
  ~GlProgram() { glDeleteProgram(_name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_name); }

  // For the program in use. A uniform that this variant does not have is ignored.
  void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Find(uniform), 1, GL_FALSE, &value[0].x);
  }
  void Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

  GLuint _name;
};

}  // namespace Kerbside
