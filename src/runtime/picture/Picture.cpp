/*
 * Keeps a picture as one RGBA byte buffer and offers edits on it, clipped to its bounds.
 * Constructors let in only a buffer that matches a permitted size, so the later offset arithmetic
 * can rely on it. Edits that write pixels set the revision to 0, and a new number is drawn only
 * when revision() is next asked. A lock and unlock pair can put the old number back if the pixels
 * end as they began.
 */
#include "runtime/picture/Picture.h"

#include "runtime/core/Run.h"

#include <algorithm>
#include <stdexcept>

namespace glimmora {
namespace {

constexpr std::size_t CHANNELS = 4;

std::size_t byteCount(int width, int height)
{
    // The product is taken in 64 bits, as two int sides could overflow an int.
    if (width < 1 || height < 1 || std::int64_t{width} * height > 2 * PictureCodec::MAX_PIXELS)
        throw std::invalid_argument("A picture cannot have that size");
    return static_cast<std::size_t>(width) * height * CHANNELS;
}

std::size_t offsetOf(const Pixels& pixels, int x, int y)
{
    return (static_cast<std::size_t>(y) * pixels.width + x) * CHANNELS;
}

bool holds(const Pixels& pixels, int x, int y)
{
    return x >= 0 && y >= 0 && x < pixels.width && y < pixels.height;
}

void store(std::uint8_t* pixel, std::uint32_t argb)
{
    for (std::size_t i = 0; i < CHANNELS; ++i)
        pixel[i] = static_cast<std::uint8_t>(level(argb, static_cast<Channel>(i)));
}

} // namespace

Picture::Picture(int width, int height, std::uint32_t argb) : pixels_{width, height, Bytes(byteCount(width, height))}
{
    fill(argb);
}

Picture::Picture(Pixels pixels) : pixels_(std::move(pixels))
{
    // byteCount also throws for a side below 1, so a wrong size is refused even if the buffer is
    // empty too.
    if (pixels_.rgba.size() != byteCount(width(), height()))
        throw std::invalid_argument("A picture's pixels do not match its size");
}

std::shared_ptr<Picture> Picture::decode(ByteView file)
{
    std::optional<Pixels> pixels = platform().codec().decode(file);
    return pixels ? std::make_shared<Picture>(std::move(*pixels)) : nullptr;
}

std::uint64_t Picture::revision() const
{
    // One counter serves all pictures, so two of them never draw the same number. It starts
    // handing out at 1, which leaves 0 free to mean "not asked yet".
    static std::uint64_t latest = 0;
    if (revision_ == 0)
        revision_ = ++latest;
    return revision_;
}

std::uint32_t Picture::pixel(int x, int y) const
{
    if (!holds(pixels_, x, y))
        return 0;
    const std::uint8_t* p = &pixels_.rgba[offsetOf(pixels_, x, y)];
    return std::uint32_t{p[3]} << 24 | p[0] << 16 | p[1] << 8 | p[2];
}

void Picture::setPixel(int x, int y, std::uint32_t argb)
{
    if (!holds(pixels_, x, y))
        return;
    store(&pixels_.rgba[offsetOf(pixels_, x, y)], argb);
    revision_ = 0;
}

void Picture::fill(std::uint32_t argb)
{
    // One pixel, then ever longer copies of what is filled already.
    Bytes& bytes = pixels_.rgba;
    store(bytes.data(), argb);
    // For 5 pixels, 20 bytes, the copies are 4, 8 and then 4 bytes; the minimum cuts the last one
    // short.
    for (std::size_t done = CHANNELS; done < bytes.size(); done *= 2)
        std::copy_n(bytes.data(), std::min(done, bytes.size() - done), bytes.data() + done);
    revision_ = 0;
}

void Picture::copyFrom(const Picture& source, int x, int y)
{
    // The area is in this picture's coordinates. With x = -3 it starts at column 0, and left - x
    // makes the copy begin at the source's column 3.
    const Rect area = rect().intersected(Matrix{}.translated(x, y).bounds(source.rect()));
    const int left = toInt(area.x);
    for (int row = toInt(area.y); row < area.bottom(); ++row)
        std::copy_n(&source.pixels_.rgba[offsetOf(source.pixels_, left - x, row - y)], toInt(area.width) * CHANNELS,
                    &pixels_.rgba[offsetOf(pixels_, left, row)]);
    revision_ = 0;
}

void Picture::apply(const ColorMatrix& matrix)
{
    for (std::size_t at = 0; at < pixels_.rgba.size(); at += CHANNELS) {
        std::uint8_t* p = &pixels_.rgba[at];
        // All four levels are read before any is written, since each result depends on all of
        // them.
        const double red = p[0], green = p[1], blue = p[2], alpha = p[3];
        for (std::size_t i = 0; i < CHANNELS; ++i) {
            const double* row = &matrix.values[i * (CHANNELS + 1)];
            p[i] = toInt<std::uint8_t>(row[0] * red + row[1] * green + row[2] * blue + row[3] * alpha + row[4] + 0.5);
        }
    }
    revision_ = 0;
}

Picture::Histogram Picture::histogram(Channel channel) const
{
    Histogram counts{};
    for (auto at = static_cast<std::size_t>(channel); at < pixels_.rgba.size(); at += CHANNELS)
        ++counts[pixels_.rgba[at]];
    return counts;
}

void Picture::lock()
{
    beforeLock_.emplace(pixels_.rgba, revision_);
}

void Picture::unlock()
{
    if (beforeLock_ && beforeLock_->first == pixels_.rgba)
        revision_ = beforeLock_->second;
    beforeLock_.reset();
}

} // namespace glimmora
