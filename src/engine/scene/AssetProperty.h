#pragma once

#include "runtime/core/Property.h"

#include <stdexcept>

namespace glimmora {

/// A write-only property for the asset queue to deliver to. It throws for an asset that is no `Asset`.
template <class Asset, class Receive>
Property assetProperty(Receive receive)
{
    return {{}, [receive](const Value& value) {
                auto asset = std::dynamic_pointer_cast<Asset>(std::get<std::shared_ptr<Owner>>(value));
                if (!asset)
                    throw std::invalid_argument("An asset is not of the kind that was asked for");
                receive(std::move(asset));
            }};
}

} // namespace glimmora
