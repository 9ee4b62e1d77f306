#pragma once

#include "runtime/compositor/DrawList.h"
#include "runtime/compositor/Easel.h"
#include "runtime/compositor/FilterReach.h"

namespace glimmora {

/// Runs one layer's filters, each from one sheet to another. A pass covers only what the ink has spread to.
class FilterChain {
public:
    FilterChain(Easel& easel, const Layer& layer) : easel_(easel), layer_(layer) {}

    Sheet run(Sheet sheet);

private:
    Sheet apply(const BlurFilter& filter, const Sheet& source);
    Sheet apply(const GlowFilter& filter, const Sheet& source);
    Sheet apply(const ColorMatrixFilter& filter, const Sheet& source);
    Sheet apply(const DisplacementMapFilter& filter, const Sheet& source);

    Sheet blurred(Sheet sheet, const PixelBlur& blur);
    ShaderProgram& copying();
    Sheet pass(ShaderProgram& program, const Sheet& source, double scale, const Rect& inked);
    void transfer(ShaderProgram& program, const Sheet& from, const Sheet& to, const Rect& area, Blend blend);

    Easel& easel_;
    const Layer& layer_;
    Rect spread_;              ///< what the ink covers once the present filter has run
    bool blurFollows_ = false; ///< fine detail would be lost later anyway
};

} // namespace glimmora
