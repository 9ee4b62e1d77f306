/*
 * Copies bufferBytes over the registers as raw memory, stopping where the shorter ends, then sends
 * the whole run.
 */
#include "engine/render/uploaders/ByteArrayUploader.h"

namespace glimmora {

void ByteArrayUploader::upload(GpuProxy& proxy)
{
    std::copy_n(bufferBytes.begin(), std::min(bufferBytes.size(), registers_.size() * sizeof(glm::vec4)),
                reinterpret_cast<std::uint8_t*>(registers_.data()));
    writeRegisters(proxy);
}

} // namespace glimmora
