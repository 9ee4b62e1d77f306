#pragma once

#include "runtime/core/Property.h"

#include <map>

namespace glimmora {

/// What a view is told as it is set up, by name: `init({{"useLabel", false}})`.
using ContentOptions = std::map<std::string, Value>;

/// The life of a view. Durations and delays are in seconds.
class IContent {
public:
    static constexpr double DURATION = 0.5;

    virtual ~IContent() = default;

    virtual void init(const ContentOptions& options = {}) = 0;
    virtual void resize(int width, int height) = 0;
    virtual void animateIn(double duration = DURATION, double delay = 0) = 0;
    virtual void animateOut(double duration = DURATION, double delay = 0) = 0;
    virtual void destroy() = 0;
};

} // namespace glimmora
