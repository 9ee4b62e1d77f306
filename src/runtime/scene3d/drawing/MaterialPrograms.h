#pragma once

#include "runtime/gpu/ShaderProgram.h"
#include "runtime/scene3d/shading/TextureMaterial.h"

namespace glimmora {

/// The programs that shade meshes: one for each set of maps, so that a material pays only for those that it has.
class MaterialPrograms {
public:
    /// Puts the material's program in use, with its values, maps and light. The caller sets the geometry's uniforms:
    /// `model`, `normalMatrix`, `viewProjection`, `eye` and `pixels`, the target's size.
    ShaderProgram& use(const TextureMaterial& material);

private:
    struct Maps {
        bool colour, normals, environment;

        auto operator<=>(const Maps&) const = default;
    };

    ShaderProgram& programFor(Maps maps);

    std::map<Maps, ShaderProgram> programs_;
};

} // namespace glimmora
