/*
 * Builds shader variants on demand and makes them current. A request becomes a key, the shader's
 * name followed by one definition per macro, and a key not met before is turned into source text,
 * compiled once per stage and linked. A program that links has its uniform locations looked up and
 * its fixed bindings set straight away, so later uses cost a map lookup. One that fails stays in
 * the map too, and yields null from then on without being compiled again.
 */
#include "engine/render/gl/shader_library.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {

constexpr std::array<std::pair<std::string_view, TextureUnit>, 6> kSamplers{{
    {"uTexture", TextureUnit::Main},
    {"uShore", TextureUnit::Shore},
    {"uSceneryShadow", TextureUnit::SceneryShadow},
    {"uNearShadow", TextureUnit::NearShadow},
    {"uFarShadow", TextureUnit::FarShadow},
    {"uDepths", TextureUnit::Depths},
}};

std::string ReadShader(std::string_view name) {
  return Assets::ReadFile(fmt::format("shaders/{}.glsl", name)).value_or("");
}

template <class Getter>
std::string InfoLog(Getter get, GLuint object) {
  std::array<char, 2048> text{};
  get(object, text.size(), nullptr, text.data());
  return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string_view name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status != GL_TRUE) Log::Error("The shader {} does not compile: {}", name, InfoLog(glGetShaderInfoLog, shader));
  // A stage that failed is returned all the same: with it attached the link fails, and that is
  // what marks the program as unusable.
  return shader;
}

}  // namespace

Program::Program(std::string_view name, const std::string& source) {
  // The version directive has to come before the definitions that `source` begins with, so it is
  // added here.
  const std::array stages{Compile(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + source, name),
                          Compile(GL_FRAGMENT_SHADER, "#version 300 es\n" + source, name)};
  for (const GLuint stage : stages) glAttachShader(program, stage);
  glLinkProgram(program);
  for (const GLuint stage : stages) {
    // A deleted shader lives on while it is attached, so detaching is what lets it go.
    glDetachShader(program, stage);
    glDeleteShader(stage);
  }

  GLint status = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  isLinked = status == GL_TRUE;
  if (isLinked) {
    FindUniforms();
  } else {
    Log::Error("The shader {} does not link: {}", name, InfoLog(glGetProgramInfoLog, program));
  }
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::FindUniforms() {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
    locations[name.data()] = glGetUniformLocation(program, name.data());
  }

  // Uniforms are set on the current program, hence the `Use`. They stay with it, so once is
  // enough; samplers left alone would all read unit 0.
  Use();
  for (const auto& [sampler, unit] : kSamplers) glUniform1i(Location(sampler), static_cast<GLint>(unit));
  const GLuint frameBlock = glGetUniformBlockIndex(program, "Frame");
  if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(program, frameBlock, ShaderLibrary::kFrameBlockBinding);
}

GLint Program::Location(std::string_view uniform) const {
  const auto found = locations.find(uniform);
  return found != locations.end() ? found->second : -1;
}

const Program* ShaderLibrary::Use(std::string_view shader, std::initializer_list<std::string_view> macros,
                                  std::span<const std::string> keywords) {
  const auto define = [this](std::string_view macro) {
    if (!macro.empty()) key.append("\n#define ").append(macro);
  };
  key = shader;
  // Order counts: the same macros in another order make a second program.
  std::ranges::for_each(macros, define);
  std::ranges::for_each(keywords, define);

  auto found = programs.find(key);
  if (found == programs.end()) {
    // Cutting the name off the key leaves just the definitions. The line directive makes errors in
    // the shader count from its own first line, whatever comes before it.
    const std::string source =
        fmt::format("{}\n{}\n#line 1\n{}", key.substr(shader.size()), ReadShader("common"), ReadShader(shader));
    found = programs.try_emplace(key, shader, source).first;
  }
  if (!found->second.IsLinked()) return nullptr;
  found->second.Use();
  // Map nodes stay put, so this pointer survives later additions.
  return &found->second;
}
