/*
 * Compiles two shaders and links them into a program that lives as long as its object. A step that
 * fails puts its message in `why` and deletes what was made so far.
 */
#include "app/window/GlProgram.h"

#include <vector>

namespace app {

namespace {

GLuint compile(GLenum kind, const char* source, std::string& why) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so an empty log still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    why = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vertex_source, const char* fragment_source, std::string& why) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, why);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, why);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only flagged for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(id_, len, nullptr, log.data());
    why = std::string("shader link: ") + log.data();
    glDeleteProgram(id_);
    // Keeps the destructor from deleting the same name again.
    id_ = 0;
    return false;
  }
  return true;
}

}  // namespace app
