/*
 * Compiles and links a pair of shaders when they are first used in a context, and sets their
 * uniforms by name. The sources are kept, so that use can build the program again after the
 * context is lost. Each setter asks location for the uniform's place and does nothing without one.
 * GL writes uniforms to the program in use, so use must come before the setters.
 */
#include "runtime/gpu/ShaderProgram.h"

#include "runtime/gpu/Gl.h"
#include "runtime/gpu/Gpu.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <stdexcept>

namespace glimmora {
namespace {

constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\n";

// The getter is a parameter because shaders and programs have separate log functions with the same
// signature. A log is cut off after 2047 characters.
template <class Getter>
std::string logOf(GLuint object, Getter get)
{
    std::array<char, 2048> log{};
    get(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// Does not check the result: a shader that fails to compile also makes the link fail, and build
// reports both there.
GLuint compile(GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const std::array parts{PREAMBLE, source.c_str()};
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource))
{
}

void ShaderProgram::use()
{
    if (gpu().ready() && !live())
        build();
    if (live())
        glUseProgram(program_.id());
}

void ShaderProgram::build()
{
    GpuObject program(GpuObject::Kind::Program);
    const std::array shaders{compile(GL_VERTEX_SHADER, vertexSource_), compile(GL_FRAGMENT_SHADER, fragmentSource_)};
    for (const GLuint shader : shaders)
        glAttachShader(program.id(), shader);
    glLinkProgram(program.id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);

    std::string log;
    for (const GLuint shader : shaders) {
        if (!linked)
            log += logOf(shader, glGetShaderInfoLog);
        // An attached shader is only marked for deletion here, and goes when its program does. Its
        // log has to be read before this.
        glDeleteShader(shader);
    }
    // A context that is lost in the meantime fails every build, through no fault of the program's.
    if (!linked && gpu().ready())
        throw std::runtime_error("A GPU program does not build: " + log + logOf(program.id(), glGetProgramInfoLog));
    // Reached after a successful link or when the context has gone. In the latter case the program
    // is not live, so use does not select it. Locations belong to one linked program, so the old
    // ones must be forgotten.
    program_ = std::move(program);
    locations_.clear();
}

std::optional<int> ShaderProgram::location(std::string_view name)
{
    if (!live())
        return std::nullopt;
    // Names that GL does not know are remembered too, as -1, so each name is looked up only once
    // per build.
    auto known = locations_.find(name);
    if (known == locations_.end())
        known = locations_.emplace(name, glGetUniformLocation(program_.id(), std::string(name).c_str())).first;
    return known->second < 0 ? std::nullopt : std::optional(known->second);
}

void ShaderProgram::set(std::string_view name, float value)
{
    if (const auto at = location(name))
        glUniform1f(*at, value);
}

void ShaderProgram::set(std::string_view name, const glm::vec2& value)
{
    if (const auto at = location(name))
        glUniform2f(*at, value.x, value.y);
}

void ShaderProgram::set(std::string_view name, const glm::vec3& value)
{
    if (const auto at = location(name))
        glUniform3f(*at, value.x, value.y, value.z);
}

void ShaderProgram::set(std::string_view name, const glm::vec4& value)
{
    if (const auto at = location(name))
        glUniform4f(*at, value.x, value.y, value.z, value.w);
}

void ShaderProgram::set(std::string_view name, const glm::mat3& value)
{
    // glm stores matrices column by column, as GL expects, so nothing is transposed.
    if (const auto at = location(name))
        glUniformMatrix3fv(*at, 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::set(std::string_view name, const glm::mat4& value)
{
    if (const auto at = location(name))
        glUniformMatrix4fv(*at, 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::set(std::string_view name, std::span<const glm::vec4> values)
{
    // The count is in elements, not floats: three values for "V[21]" fill V[21] to V[23]. The
    // check for emptiness comes before values[0], which an empty span does not have.
    if (const auto at = location(name); at && !values.empty())
        glUniform4fv(*at, static_cast<GLsizei>(values.size()), &values[0].x);
}

void ShaderProgram::setSampler(std::string_view name, int unit)
{
    if (const auto at = location(name))
        glUniform1i(*at, unit);
}

} // namespace glimmora
