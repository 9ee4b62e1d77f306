#pragma once

#include "engine/particles/FieldFile.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// Derives a record's normal bytes from the blue channel of a depth picture, which must outlast it.
class NormalBitmap {
public:
    explicit NormalBitmap(const Picture& depth) : depth_(depth) {}

    int getHNormal(int x, int y) const { return getNormal(x - 1, y, x, y, x + 1, y); }
    int getVNormal(int x, int y) const { return getNormal(x, y - 1, x, y, x, y + 1); }

    /// The mean of the two steps along three pixels, about the flat value: 0 to 254.
    int getNormal(int x1, int y1, int x2, int y2, int x3, int y3) const
    {
        const int a = blue(x1, y1), b = blue(x2, y2), c = blue(x3, y3);
        return toInt(((a - b) + (b - c)) * 0.5 + FieldRecord::FLAT_NORMAL);
    }

private:
    int blue(int x, int y) const { return level(depth_.pixel(x, y), Channel::Blue); }

    const Picture& depth_;
};

} // namespace glimmora
