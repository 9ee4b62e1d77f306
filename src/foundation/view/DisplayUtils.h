#pragma once

namespace glimmora {

class DisplayObject;

/// Sizes display objects. A box has its corner at the origin of the object's parent.
struct DisplayUtils {
    /// Scales the object, keeping its shape, to the largest size that lies inside the box.
    static void fit(DisplayObject& object, int width, int height, bool centre = false);
    /// Scales the object, keeping its shape, to the smallest size that covers the box. Nothing is masked.
    static void crop(DisplayObject& object, int width, int height, bool centre = false);
    /// Stretches each side, taken in whole units, up to a multiple of 16.
    static void adjustBase16(DisplayObject& object);
};

} // namespace glimmora
