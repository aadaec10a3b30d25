/*
 * Ties names from the graphics library to the lifetime of C++ objects, with one template that
 * takes the library's matching pair of functions. The helpers below it switch features and prepare
 * textures as drawing targets. All of it needs the context to be current, on destruction too.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Kerbside {

// Owns one object of the current context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  ~GlObject() { Delete(1, &_name); }
  // A copy would delete the same name a second time.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void SetEnabled(GLenum feature, bool isEnabled) {
  (isEnabled ? glEnable : glDisable)(feature);
}

// Binds the texture, and gives it room to be drawn into and then read with filtering.
inline void AllocateDrawTexture(GLuint texture, GLenum format, GLsizei width, GLsizei height) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is fixed for good: another size needs a new texture, and the format has to be a
  // sized one, such as GL_RGBA8.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Kerbside
