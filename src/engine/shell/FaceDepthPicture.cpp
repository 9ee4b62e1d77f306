/*
 * Draws the generic depth map, turned, into a new picture.
 */
#include "engine/shell/FaceDepthPicture.h"

#include "engine/assets/Images.h"

namespace glimmora {

std::shared_ptr<Picture> faceDepthPicture(int width, int height)
{
    const Picture& map = *Images::FaceDepth().picture();
    auto depth = std::make_shared<Picture>(width, height);
    const Rect frame = depth->rect();
    // The scales are crossed because the turn swaps the axes. It leaves the map at x from
    // -frame.width to 0, hence the shift.
    depth->draw(map, Matrix{}
                         .scaled(frame.height / map.width(), frame.width / map.height())
                         .rotated(PI / 2)
                         .translated(frame.width, 0));
    return depth;
}

} // namespace glimmora
