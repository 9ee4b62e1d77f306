#pragma once

#include "foundation/binding/Data.h"

namespace glimmora {

/// How a particle-field file is turned into particles. Its composed text is the key under which they are cached.
class SampleData : public Data {
public:
    SampleData();
    static std::shared_ptr<SampleData> fromXML(const XmlElement& element) { return parsed<SampleData>(element); }

    double normalXYScale;
    double particleSize;
    double particleRandomVariation;
    double detailMultiplier; ///< the steps by which particles are interpolated between the neighbours of a row
    int moduloSkip;          ///< a point stays only where the whole part of |x + y| is divisible by this
};

} // namespace glimmora
