#include "foundation/records/TransformData.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

namespace {
const FieldTable TABLE{"TransformData", Data::NAME, Placement::fields()};
}

TransformData::TransformData() : Data(TABLE)
{
    applyDefaults();
}

} // namespace glimmora
