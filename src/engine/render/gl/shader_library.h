#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/gl/gl.h"

/// A linked shader. Setting a uniform that it lacks does nothing.
class Program {
 public:
  /// `source` holds both stages, which it tells apart by the macro VERTEX. A failure is logged under `name`.
  Program(std::string_view name, const std::string& source);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(program); }

  bool IsLinked() const { return isLinked; }
  void Use() const { glUseProgram(program); }
  void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
  void Set(std::string_view uniform, const Mat4& value) const;

 private:
  void FindUniforms();
  GLint Location(std::string_view uniform) const;

  GLuint program = glCreateProgram();
  bool isLinked = false;
  std::map<std::string, GLint, std::less<>> locations;
};

/// Compiles the variants of the shaders in assets/shaders as they are first needed.
class ShaderLibrary {
 public:
  static constexpr GLuint kFrameBlockBinding = 0;

  /// Makes the variant with these macros current; empty ones are skipped. Null when it does not compile.
  const Program* Use(std::string_view shader, std::initializer_list<std::string_view> macros = {},
                     std::span<const std::string> keywords = {});

 private:
  std::map<std::string, Program> programs;  ///< By name and definitions.
  std::string key;                          ///< Kept for its memory.
};
