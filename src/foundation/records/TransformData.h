#pragma once

#include "foundation/binding/Data.h"
#include "foundation/records/Placement.h"

namespace glimmora {

/// The placement with which a layer is drawn.
class TransformData : public Data, public Placement {
public:
    TransformData();
    static std::shared_ptr<TransformData> fromXML(const XmlElement& element) { return parsed<TransformData>(element); }
};

} // namespace glimmora
