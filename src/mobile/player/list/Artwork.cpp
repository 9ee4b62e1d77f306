#include "mobile/player/list/Artwork.h"

#include "engine/assets/Assets.h"
#include "mobile/player/common/Download.h"
#include "runtime/display/Bitmap.h"
#include "runtime/picture/Picture.h"
#include "runtime/picture/PictureHeader.h"

namespace glimmora {
namespace {

constexpr Rgb BOX_GREY = 0x1C1C1C;
constexpr double PICTURE_SIDE = 68;
/// A cover is kept at no more than this many pixels a side, which is enough for the densest screen.
constexpr int KEPT_SIDE = 160;

// A page of covers is decoded between frames, so what is far too large for a thumbnail is not decoded at all.
constexpr std::size_t MAX_FILE_SIZE = 2 << 20;
constexpr std::int64_t MAX_PIXELS = 1500 * 1500;

std::shared_ptr<Picture> thumbnailOf(std::shared_ptr<Picture> cover)
{
    if (cover->width() <= KEPT_SIDE && cover->height() <= KEPT_SIDE)
        return cover;
    auto small = std::make_shared<Picture>(KEPT_SIDE, KEPT_SIDE, Picture::CLEAR);
    const Rect size = cover->rect();
    small->draw(*cover, Matrix{}.scaled(KEPT_SIDE / size.width, KEPT_SIDE / size.height), {.smooth = true});
    return small;
}

} // namespace

Artwork::Artwork(const std::string& url)
{
    graphics().fillRect({0, 0, BOX_SIDE, BOX_SIDE}, BOX_GREY);
    if (url.empty())
        show(Assets::get("_SoundcloudPlaceholder").create());
    else
        request_ = download({.url = url}, MAX_FILE_SIZE, {this, &Artwork::onLoaded});
}

void Artwork::onLoaded(const std::optional<Bytes>& file)
{
    if (!file || !isAcceptablePicture(*file, MAX_PIXELS))
        return;
    if (auto cover = Picture::decode(*file))
        show(make<Bitmap>(thumbnailOf(std::move(cover))));
}

void Artwork::show(std::shared_ptr<DisplayObject> picture)
{
    constexpr double INSET = (BOX_SIDE - PICTURE_SIDE) / 2;
    picture->setWidth(PICTURE_SIDE);
    picture->setHeight(PICTURE_SIDE);
    addChild(picture)->setPosition(INSET, INSET);
}

} // namespace glimmora
