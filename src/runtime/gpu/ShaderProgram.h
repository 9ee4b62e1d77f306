#pragma once

#include "runtime/gpu/GpuObject.h"

#include <glm/fwd.hpp>

#include <map>
#include <optional>
#include <span>
#include <string>

namespace glimmora {

/// A vertex and a fragment shader in GLSL ES 3.00, without the version line; floats are highp.
/// It is built when it is first used in a context.
class ShaderProgram {
public:
    ShaderProgram(std::string vertexSource, std::string fragmentSource);

    /// Makes it the program that draws. Throws, with the compiler's words, if it does not build.
    void use();
    bool live() const { return program_.live(); }

    // Uniforms, to be set while it is in use. They last as long as the context. An unknown name is ignored.
    void set(std::string_view name, float value);
    void set(std::string_view name, const glm::vec2& value);
    void set(std::string_view name, const glm::vec3& value);
    void set(std::string_view name, const glm::vec4& value);
    void set(std::string_view name, const glm::mat3& value);
    void set(std::string_view name, const glm::mat4& value);
    /// Writes a run of an array's elements. `name` is the array's, or that of the run's first element: "V[21]".
    void set(std::string_view name, std::span<const glm::vec4> values);
    /// Has a sampler read the texture that is bound to `unit`.
    void setSampler(std::string_view name, int unit);

private:
    void build();
    std::optional<int> location(std::string_view name);

    std::string vertexSource_;
    std::string fragmentSource_;
    GpuObject program_;
    std::map<std::string, int, std::less<>> locations_;
};

} // namespace glimmora
