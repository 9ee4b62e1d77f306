/*
 * Renders a 3D view into a fresh picture and stamps the logo on it, then separately shrinks a
 * finished picture to a thumbnail.
 */
#include "desktop/gui/Snapshot.h"

#include "engine/assets/Assets.h"
#include "foundation/config/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/Surface.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {

namespace {

constexpr Point DESKTOP_SIZE{800, 600};
constexpr double LOGO_SCALE = 0.5, LOGO_MARGIN = 20;
constexpr double THUMBNAIL_SCALE = 0.4;
constexpr DrawOptions SMOOTH{.smooth = true};

} // namespace

std::shared_ptr<Picture> takeSnapshot(View3D& view)
{
    if (!platform().surface().hasContext())
        return nullptr;
    const Point size = globalSettings().flavour == Flavour::DESKTOP ? DESKTOP_SIZE : Point{view.width(), view.height()};
    auto snapshot = view.renderToPicture(toInt(size.x), toInt(size.y));

    const Symbol& logo = Assets::get("_TarvexLogo");
    // On an 800 wide snapshot, a logo 200 units wide starts at 800 - 20 - 100 = 680.
    const double left = snapshot->width() - LOGO_MARGIN - logo.bounds().width * LOGO_SCALE;
    // The picture's scale is divided by its density, as bounds() above is used without it: at
    // density 2 the pixels are drawn at 0.25.
    snapshot->draw(*logo.picture(), Matrix{}.scaled(LOGO_SCALE / logo.density()).translated(left, LOGO_MARGIN), SMOOTH);
    return snapshot;
}

std::shared_ptr<Picture> thumbnailOf(const Picture& snapshot)
{
    // An 800 × 600 snapshot gives 320 × 240.
    auto thumbnail = std::make_shared<Picture>(toInt(snapshot.width() * THUMBNAIL_SCALE),
                                               toInt(snapshot.height() * THUMBNAIL_SCALE));
    thumbnail->draw(snapshot, Matrix{}.scaled(THUMBNAIL_SCALE), SMOOTH);
    return thumbnail;
}

} // namespace glimmora
