/*
 * Reads pairs of shaders from the assets and builds programs from them. One ShaderSource can serve
 * several programs, each with its own defines ahead of the same text. A compile error is held
 * until linking fails, then thrown with the shader's name.
 */
#include "engine/render/gl/gl_program.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace Kerbside {
namespace {

std::string ReadShader(const std::string& fileName) {
  return ReadFile(Folders::Assets() / "shaders" / fileName);
}

std::string FirstLineOfLog(GLuint object, decltype(glGetShaderInfoLog)* getLog) {
  char log[512] = "";
  getLog(object, sizeof(log), nullptr, log);
  const std::string_view text = log;
  // Without a line break, find gives npos and the whole text is kept.
  return std::string(text.substr(0, text.find('\n')));
}

// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& defines,
                   const std::string& body) {
  // The version has to come first, so the defines follow it. The line directive then makes
  // messages count from the top of the file, however many defines there are.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), "#line 1\n",
                          body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  std::string complaint = isCompiled ? "" : FirstLineOfLog(shader, glGetShaderInfoLog);
  glAttachShader(program, shader);
  // The shader is only marked for deletion here, and lives as long as the program it is attached
  // to.
  glDeleteShader(shader);
  return complaint;
}

}  // namespace

ShaderSource::ShaderSource(const std::string& name)
    : Name(name), Vertex(ReadShader(name + ".vert")), Fragment(ReadShader(name + ".frag")) {}

GlProgram::GlProgram(const ShaderSource& source, const std::string& defines)
    : _name(glCreateProgram()) {
  std::string complaint = Attach(_name, GL_VERTEX_SHADER, defines, source.Vertex);
  complaint += Attach(_name, GL_FRAGMENT_SHADER, defines, source.Fragment);
  glLinkProgram(_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;

  if (complaint.empty()) complaint = FirstLineOfLog(_name, glGetProgramInfoLog);
  // The destructor does not run when a constructor throws, so the program must be deleted here.
  glDeleteProgram(_name);
  throw std::runtime_error(Format("The shader '{0}' cannot be used: {1}", source.Name, complaint));
}

}  // namespace Kerbside
