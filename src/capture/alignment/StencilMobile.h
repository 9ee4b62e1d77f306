#pragma once

#include "capture/alignment/Stencil.h"

namespace glimmora {

/// A stencil whose dots are placed by two taps, and can then be dragged.
class StencilMobile : public Stencil {
public:
    explicit StencilMobile(const std::shared_ptr<const Picture>& picture);

private:
    void placeDot(MouseEvent& press);
};

} // namespace glimmora
