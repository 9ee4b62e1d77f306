/*
 * Binds the five numbers of a sample to their XML names and defaults in one table, which the
 * constructor hands to the base class.
 */
#include "foundation/records/SampleData.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

namespace {

const FieldTable SAMPLE_FIELDS{
    "SampleData",
    Data::NAME,
    {
        {"moduloSkip", &SampleData::moduloSkip, 1},
        {"normalXYScale", &SampleData::normalXYScale, 6},
        {"particleSize", &SampleData::particleSize, 1},
        {"particleRandomVariation", &SampleData::particleRandomVariation, 0.5},
        {"detailMultiplier", &SampleData::detailMultiplier, 2},
    },
};

} // namespace

SampleData::SampleData() : Data(SAMPLE_FIELDS)
{
    // The header gives the numbers no initial values, so they are indeterminate until this runs.
    applyDefaults();
}

} // namespace glimmora
