#pragma once

#include "engine/render/LayerBuffer.h"
#include "foundation/records/PresetData.h"

namespace glimmora {

using LayerBuffers = std::vector<std::shared_ptr<LayerBuffer>>;

/// The layer buffers of one preset, in its order.
class PresetBuffer {
public:
    explicit PresetBuffer(std::shared_ptr<PresetData> data);

    /// Updates the layers, and makes a buffer for each one that the preset has gained.
    void update();

    const std::shared_ptr<PresetData>& data() const { return data_; }
    const LayerBuffers& layers() const { return layers_; }
    /// None for a record that is not one of its layers.
    std::shared_ptr<LayerBuffer> getLayerBufferByData(const std::shared_ptr<LayerData>& data) const;

private:
    std::shared_ptr<PresetData> data_;
    LayerBuffers layers_;
};

} // namespace glimmora
