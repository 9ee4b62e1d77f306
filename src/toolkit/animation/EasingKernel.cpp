/*
 * Looks up an easing curve by its exact name in a static table, so the pointer handed out stays
 * valid and is shared by every caller; an unknown name gives null.
 */
#include "toolkit/animation/EasingKernel.h"

namespace glimmora {

const EasingKernel* EasingKernel::get_easing_kernel(std::string_view name)
{
    struct Named {
        std::string_view name;
        EasingKernel kernel;
    };
    // Each row holds the four inner control values. Evenly spaced ones cancel every higher
    // coefficient: 0.2, 0.4, 0.6, 0.8 leave just t, while four zeros leave t⁵.
    static constexpr Named KERNELS[] = {
        {LINEAR, {0.2, 0.4, 0.6, 0.8}},         {IN_OUT_CUBIC, {1, 0.3, 0.7, 1}},
        {IN_OUT_QUINTIC, {0, 0, 1, 1}},         {IN_QUINTIC, {0, 0, 0, 0}},
        {IN_QUARTIC, {0, 0, 0, 0.2}},           {IN_CUBIC, {0, 0, 0.1, 0.4}},
        {IN_QUADRATIC, {0, 0.1, 0.3, 0.6}},     {OUT_QUINTIC, {1, 1, 1, 1}},
        {OUT_QUARTIC, {0.8, 1, 1, 1}},          {OUT_CUBIC, {0.6, 0.9, 1, 1}},
        {OUT_IN_CUBIC, {0.6, 0.6, 0.4, 0.4}},   {OUT_IN_QUARTIC, {0.8, 0.7, 0.3, 0.2}},
        {BACK_IN_CUBIC, {0, -0.3, -0.5, -0.2}}, {BACK_IN_QUARTIC, {0, -0.3, -0.7, -0.6}},
        {OUT_BACK_CUBIC, {1.2, 1.5, 1.3, 1}},   {OUT_BACK_QUARTIC, {1.6, 1.7, 1.3, 1}},
        {OUT_ELASTIC_SMALL, {3, -0.7, 1.5, 1}}, {OUT_ELASTIC_BIG, {4, -2, 2, 1}},
        {IN_ELASTIC_SMALL, {0, -0.5, 1.7, -2}}, {IN_ELASTIC_BIG, {0, -1, 3, -3}},
    };

    for (const Named& entry : KERNELS)
        if (entry.name == name)
            return &entry.kernel;
    return nullptr;
}

} // namespace glimmora
