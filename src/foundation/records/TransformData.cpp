/*
 * Builds a record whose fields all come from Placement's own list, with their defaults applied on
 * construction.
 */
#include "foundation/records/TransformData.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

namespace {
const FieldTable TRANSFORM_FIELDS{"TransformData", Data::NAME, Placement::fields()};
}

TransformData::TransformData() : Data(TRANSFORM_FIELDS)
{
    applyDefaults();
}

} // namespace glimmora
