/*
 * Flattens the scene into a list of visible meshes with their world matrices, then draws that list
 * twice: solids, which write depth, then blended rims tested against it. GPU buffers are kept per
 * mesh between draws and dropped once the mesh is gone. The solid round also fills the vertex
 * buffers that the rim round reads.
 */
#include "runtime/scene3d/drawing/MeshPass.h"

#include "runtime/gpu/Gpu.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace glimmora {

void MeshPass::collect(const ObjectContainer3D& object, const glm::dmat4& parentTransform)
{
    if (!object.visible)
        return;
    const glm::dmat4 transform = parentTransform * object.transform();
    if (const auto* mesh = dynamic_cast<const Mesh*>(&object)) {
        // Buffers are built only for a mesh not met before. Map entries stay put as others are
        // added, so the pointer kept in placed_ holds.
        Resident& resident = residents_.try_emplace(mesh, *mesh).first->second;
        placed_.push_back({mesh->material.get(), &resident.buffers, glm::mat4(transform)});
    }
    for (const auto& child : object.children())
        collect(*child, transform);
}

void MeshPass::draw(const ObjectContainer3D& scene, const Camera3D& camera, glm::vec2 pixels)
{
    // Goes before collect: the keys are addresses, and a new mesh at a dead one's address would
    // find the old buffers.
    std::erase_if(residents_, [](const auto& entry) { return !entry.second.mesh.alive(); });
    placed_.clear();
    collect(scene, glm::dmat4(1));

    const glm::mat4 viewProjection(camera.viewProjection());
    const glm::vec4 eye(camera.sceneTransform()[3]);
    const auto prepare = [&](const Placed& mesh) {
        ShaderProgram& program = programs_.use(*mesh.material);
        program.set("model", mesh.model);
        program.set("normalMatrix", glm::inverseTranspose(glm::mat3(mesh.model)));
        program.set("viewProjection", viewProjection);
        program.set("eye", glm::vec3(eye));
        program.set("pixels", pixels);
    };

    gpu().setBlend({});
    gpu().setDepth(Depth::TestAndWrite);
    for (const Placed& mesh : placed_) {
        prepare(mesh);
        // In a left-handed world the outside of a triangle runs clockwise, unless the mesh is mirrored.
        gpu().setCull(glm::determinant(mesh.model) > 0 ? Cull::Front : Cull::Back);
        mesh.buffers->drawSolid();
    }

    // Rims blend with what lies behind them, so they follow all of the solids.
    gpu().setBlend({BlendFactor::One, BlendFactor::OneMinusSourceAlpha});
    gpu().setDepth(Depth::Test);
    gpu().setCull(Cull::None);
    for (const Placed& mesh : placed_) {
        prepare(mesh);
        // The eye has w = 1, as the translation column of the camera's transform, so the inverse
        // moves it as well as turning it.
        mesh.buffers->drawRim(glm::inverse(mesh.model) * eye);
    }
}

} // namespace glimmora
