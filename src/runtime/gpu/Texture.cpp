/*
 * Keeps pictures on the GPU and uploads them again only when their revision or the context has
 * changed. On the way, a flat texture's picture may be shrunk to the GPU's limit and then
 * premultiplied. Texture sets its sampling and makes its mipmaps on bind, as asked; CubeTexture
 * does both on upload, since its sampling is fixed.
 */
#include "runtime/gpu/Texture.h"

#include "runtime/gpu/Gl.h"
#include "runtime/gpu/Gpu.h"
#include "runtime/picture/Picture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace glimmora {
namespace {

// In the order of Sampling's Filter and Wrap.
constexpr std::array FILTERS{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
constexpr std::array WRAPS{GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

/// Nothing for opaque pixels, which are their own premultiplied form.
std::optional<Pixels> premultiplied(const Pixels& pixels)
{
    // The pixels are copied only once one is found that is not opaque.
    std::optional<Pixels> result;
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
        const int alpha = pixels.rgba[at + 3];
        if (alpha == 255)
            continue;
        if (!result)
            result = pixels;
        // Adding 127 rounds to the nearest level: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        for (std::size_t i = at; i < at + 3; ++i)
            result->rgba[i] = static_cast<std::uint8_t>((pixels.rgba[i] * alpha + 127) / 255);
    }
    return result;
}

/// Nothing for a picture that the GPU can take as it is.
std::optional<Picture> shrunk(const Picture& picture)
{
    const int limit = gpu().maxTextureSize();
    if (std::max(picture.width(), picture.height()) <= limit)
        return std::nullopt;
    // Each side is limited on its own: with a limit of 4096, 8192 × 1024 becomes 4096 × 1024.
    // Texture coordinates run from 0 to 1 either way, so they need no correction.
    Picture small(std::min(picture.width(), limit), std::min(picture.height(), limit), Picture::CLEAR);
    const Rect from = picture.rect(), to = small.rect();
    small.draw(picture, Matrix{}.scaled(to.width / from.width, to.height / from.height), {.smooth = true});
    return small;
}

void upload(GLenum target, const Pixels& pixels)
{
    glTexImage2D(target, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    ++gpu().counters.textureUploads;
}

} // namespace

void Texture::update(const Picture& picture)
{
    if (!gpu().ready() || (live() && revision_ == picture.revision()))
        return;
    if (!live()) {
        texture_ = GpuObject(GpuObject::Kind::Texture);
        // A new texture has GL's default parameters, so the next bind must set them again.
        sampling_.reset();
    }
    const std::optional<Picture> small = shrunk(picture);
    const Pixels& straight = small ? small->pixels() : picture.pixels();
    const std::optional<Pixels> weighted = alpha_ == Alpha::Premultiplied ? premultiplied(straight) : std::nullopt;
    bindForUpload(GL_TEXTURE_2D, texture_.id());
    upload(GL_TEXTURE_2D, weighted ? *weighted : straight);
    revision_ = picture.revision();
    // The smaller levels, if any, still show the old pixels.
    hasMipmaps_ = false;
}

void Texture::bind(int unit, Sampling sampling)
{
    if (!live())
        return;
    bindTexture(unit, GL_TEXTURE_2D, texture_.id());
    // The flag is touched only when mipmaps are asked for, so they are made at most once per
    // upload.
    if (sampling.filter == Sampling::Filter::Mipmaps && !std::exchange(hasMipmaps_, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    // Parameters stay with the texture, so they are set only on a change. An empty sampling_
    // differs from every value, which covers the first bind.
    if (std::exchange(sampling_, sampling) != sampling)
        setTextureParameters(GL_TEXTURE_2D, FILTERS[static_cast<std::size_t>(sampling.filter)],
                             WRAPS[static_cast<std::size_t>(sampling.wrap)]);
}

void CubeTexture::update(const Faces& faces)
{
    decltype(revisions_) revisions{};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Comparing heights with the first face's width checks for squareness and equal size at
        // once. This comes before the check for a context, so wrong faces throw even without one.
        if (!faces[i] || faces[i]->width() != faces[0]->width() || faces[i]->height() != faces[0]->width())
            throw std::invalid_argument("A cube map needs six square pictures of one size");
        revisions[i] = faces[i]->revision();
    }
    if (!gpu().ready() || (live() && revisions == revisions_))
        return;

    texture_ = GpuObject(GpuObject::Kind::Texture);
    bindForUpload(GL_TEXTURE_CUBE_MAP, texture_.id());
    // GL numbers the six sides consecutively, in the order of Faces.
    GLenum side = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    for (const Picture* face : faces)
        upload(side++, face->pixels());
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    setTextureParameters(GL_TEXTURE_CUBE_MAP, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    revisions_ = revisions;
}

void CubeTexture::bind(int unit) const
{
    if (live())
        bindTexture(unit, GL_TEXTURE_CUBE_MAP, texture_.id());
}

} // namespace glimmora
