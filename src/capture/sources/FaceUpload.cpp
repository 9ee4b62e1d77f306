/*
 * Lets the user pick a picture file, loads it, reads its orientation and decodes it. Each step
 * starts the next from its callback and keeps the running one in pending_. The chain ends in
 * finished: with a picture, or without one when the user picks nothing or the file is refused.
 */
#include "capture/sources/FaceUpload.h"

#include "capture/photo/Exif.h"
#include "foundation/content/Content.h"
#include "platform/Platform.h"
#include "runtime/core/Run.h"
#include "toolkit/transitions/PassingMessage.h"

#include <algorithm>

namespace glimmora {
namespace {

// In bytes: 128 times 1,048,576, or 134,217,728.
constexpr std::size_t MAX_FILE_SIZE = 128 << 20;
/// Plenty for the screen and for the face, and a size that every GPU takes. A larger photo is decoded smaller at once.
constexpr int MAX_KEPT_SIDE = 2048;

} // namespace

void FaceUpload::start()
{
    pending_ = platform().dialogs().open(dialog(), Callback<std::vector<PickedFile>>{this, &FaceUpload::picked});
}

OpenDialog FaceUpload::dialog() const
{
    return {.filterName = "images", .patterns = "*.jpg;*.jpeg;*.gif;*.png"};
}

void FaceUpload::picked(const std::vector<PickedFile>& files)
{
    // Closing the dialog without a choice is no failure, so it cancels without a message.
    if (files.empty())
        return finished(false);
    pending_ = platform().network().send({.url = files.front().url}, Callback<HttpReply>{this, &FaceUpload::loaded},
                                         Callback<std::size_t, std::size_t>{this, &FaceUpload::progressed});
}

void FaceUpload::progressed(std::size_t loaded, std::size_t total)
{
    // The announced total counts as well as what has arrived, so a file that is stated to be too
    // large is refused early.
    if (std::max(loaded, total) > MAX_FILE_SIZE)
        refuse();
}

void FaceUpload::loaded(HttpReply reply)
{
    if (!reply.ok())
        return refuse();
    // Read first, because the next step moves the bytes out of the reply.
    orientation_ = exifOrientation(reply.body);
    pending_ = platform().codec().decodeToFit(std::move(reply.body), MAX_KEPT_SIDE,
                                              Callback<std::optional<Pixels>>{this, &FaceUpload::decoded});
}

void FaceUpload::decoded(std::optional<Pixels> photo)
{
    pending_.reset();
    if (!photo)
        return refuse();
    bmp_ = std::make_shared<Picture>(std::move(*photo));
    finished();
}

void FaceUpload::refuse()
{
    pending_.reset();
    showPassingMessage(Content::text("failures/picture"));
    finished(false);
}

} // namespace glimmora
