#pragma once

#include <GLES3/gl3.h>

namespace Kerbside {

// Owns one object of the current context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  ~GlObject() { Delete(1, &_name); }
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

}  // namespace Kerbside
