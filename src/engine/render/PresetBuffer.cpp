/*
 * Keeps a LayerBuffer for each layer record of a preset, found by the record's identity, so that
 * an update reuses the buffer with its particles and its fade.
 */
#include "engine/render/PresetBuffer.h"

namespace glimmora {

PresetBuffer::PresetBuffer(std::shared_ptr<PresetData> data) : data_(std::move(data))
{
    update();
}

void PresetBuffer::update()
{
    for (const auto& layerData : data_->layerDatas) {
        // A record listed twice shares one buffer.
        if (const auto layer = getLayerBufferByData(layerData))
            layer->update();
        else
            layers_.push_back(make<LayerBuffer>(layerData));
    }
}

std::shared_ptr<LayerBuffer> PresetBuffer::getLayerBufferByData(const std::shared_ptr<LayerData>& data) const
{
    const auto layer = std::find_if(layers_.begin(), layers_.end(), [&](auto& own) { return own->data() == data; });
    return layer == layers_.end() ? nullptr : *layer;
}

} // namespace glimmora
