/*
 * Defaults a placement to one that changes nothing: no offset, no rotation and a scale of 1.
 */
#include "foundation/records/Placement.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

// Built on each call, so a static table elsewhere can use it whatever the order of initialisation.
std::vector<Field> Placement::fields()
{
    return {
        {"offsetX", &Placement::offsetX, 0},     {"offsetY", &Placement::offsetY, 0},
        {"offsetZ", &Placement::offsetZ, 0},     {"scaleX", &Placement::scaleX, 1},
        {"scaleY", &Placement::scaleY, 1},       {"scaleZ", &Placement::scaleZ, 1},
        {"rotationX", &Placement::rotationX, 0}, {"rotationY", &Placement::rotationY, 0},
        {"rotationZ", &Placement::rotationZ, 0},
    };
}

} // namespace glimmora
