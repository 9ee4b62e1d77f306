#pragma once

#include "engine/scene/headphones/HeadphoneCatalogue.h"
#include "runtime/core/Property.h"
#include "runtime/scene3d/graph/ObjectContainer3D.h"

namespace glimmora {

/// One pair of headphones, placed to sit on the head. It is empty until it is given the model's parts.
class HeadphonesContainer : public ObjectContainer3D, public Reflected {
public:
    explicit HeadphonesContainer(std::string url);

    const std::string url;

    /// Gives a mesh the finish that goes with its name, and adds it. Any other asset is ignored.
    void recieveHeadPhoneParts(const std::shared_ptr<Owner>& asset);

    /// "recieveHeadPhoneParts" takes an asset.
    Property property(std::string_view name) override;

private:
    HeadphoneModel model_;
};

} // namespace glimmora
