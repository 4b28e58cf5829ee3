// A linked GLSL ES 3.00 shader program (the same source serves WebGL 2).
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace app {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with the compiler's or linker's message.
  bool build(const char* vertex_source, const char* fragment_source, std::string& why);
  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace app
