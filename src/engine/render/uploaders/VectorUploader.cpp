/*
 * Packs a flat list into registers, four numbers to each, so index 6 lands in component 2 of
 * register 1. Numbers past the last register are left out.
 */
#include "engine/render/uploaders/VectorUploader.h"

namespace glimmora {

void VectorUploader::setValues(std::initializer_list<double> values)
{
    requireAll(values.size(), "values");
    vector_ = values;
}

void VectorUploader::upload(GpuProxy& proxy)
{
    for (int index = 0; index < numValues(); ++index)
        registers_[index / VALUES_PER_REGISTER][index % VALUES_PER_REGISTER] =
            index < std::ssize(vector_) ? static_cast<float>(vector_[index]) : 0;
    writeRegisters(proxy);
}

} // namespace glimmora
