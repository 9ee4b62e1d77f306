#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

/// A plot of an image's red, green and blue histograms, a column to a level. Bars that overlap add their colours.
class Histograph : public Picture {
public:
    /// The largest count fills the height; with `omitExtremes`, the largest but for those of the levels 0 and 255.
    Histograph(const Picture& image, int height, bool omitExtremes = false);

    /// Plots another image.
    void setData(const Picture& image);

private:
    bool omitExtremes_;
};

} // namespace glimmora
