#pragma once

#include "toolkit/animation/EasingKernel.h"
#include "toolkit/animation/Node.h"

#include <stdexcept>
#include <string>

namespace glimmora {

/// Applies an easing curve to what the rest of the chain makes of a value.
class EasingNode : public Node {
public:
    explicit EasingNode(std::shared_ptr<Node> next = nullptr,
                        const EasingKernel& kernel = *EasingKernel::get_easing_kernel())
        : Node(std::move(next)), easing_kernel_(kernel)
    {
    }

    /// 0 without a next node.
    double remap(double value) const override { return next() ? easing_kernel_.remap(next()->remap(value)) : 0; }

    /// Throws, and keeps its curve, for a name that no kernel has.
    void setEasing(std::string_view name)
    {
        const EasingKernel* kernel = EasingKernel::get_easing_kernel(name);
        if (!kernel)
            throw std::invalid_argument("There is no easing \"" + std::string(name) + '"');
        easing_kernel_ = *kernel;
    }

private:
    EasingKernel easing_kernel_;
};

} // namespace glimmora
