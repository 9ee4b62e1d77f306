#include "backends/web/WebCodec.h"

#include "backends/common/WithoutExif.h"
#include "runtime/picture/PictureHeader.h"
#include "runtime/picture/Reduction.h"

namespace glimmora {

PendingPtr WebCodec::decodeToFit(Bytes file, int maxSide, Decoded answer)
{
    const std::optional<PictureSize> size = fittablePictureSize(file);
    if (!size)
        return schedule_([] { return std::optional<Pixels>(); }, std::move(answer));

    const int factor = reductionFactor(size->width, size->height, maxSide);
    const int width = reducedSide(size->width, factor), height = reducedSide(size->height, factor);
    auto task = std::make_unique<ScriptTask>([width, height, answer = std::move(answer)](const val& picture) {
        if (picture.isUndefined() || picture["width"].as<int>() != width || picture["height"].as<int>() != height)
            return answer(std::nullopt);
        answer(Pixels{width, height, bytesFromScript(picture["data"])});
    });
    // The browser copies the file at once, before anything else is given room in the program's memory.
    const val parts = val::array(partsWithoutExif(file, size->format));
    const val copy = script_.call<val>("fileOf", val(emscripten::typed_memory_view(file.size(), file.data())), parts);
    task->begin(script_, "decodeToFit", copy, width, height);
    return task;
}

} // namespace glimmora
