/*
 * Sets a run of registers through the name of its first element, such as V[6].
 */
#include "engine/render/uploaders/GpuProxy.h"

namespace glimmora {

void GpuProxy::setProgramConstants(ProgramType type, int firstRegister, std::span<const glm::vec4> values)
{
    program_->set((type == ProgramType::Vertex ? "V[" : "F[") + std::to_string(firstRegister) + ']', values);
}

} // namespace glimmora
