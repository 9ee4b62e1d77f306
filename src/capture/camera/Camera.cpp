/*
 * Shares one device among the Videos that attach a camera, and turns its stream into events. The
 * first acquire opens the stream and starts a poll on every frame; the last release drops the
 * stream, and the poll then stops itself. Each poll reports a change of state or else takes a
 * frame, not both.
 */
#include "capture/camera/Camera.h"

#include "platform/Platform.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Run.h"

#include <algorithm>

namespace glimmora {
namespace {

using State = CameraStream::State;

/// Activity is judged by one byte in this many; a prime, so that rows and channels take turns.
constexpr std::size_t ACTIVITY_STRIDE = 997;

// Returns the mean difference of the sampled bytes, scaled to FULL_ACTIVITY: a mean of 51 gives
// 100 * 51 / 255 = 20. Pictures of different sizes can't be compared byte by byte and count as
// full change.
double activityBetween(const Bytes& before, const Bytes& now)
{
    if (before.size() != now.size())
        return Camera::FULL_ACTIVITY;
    double change = 0, samples = 0;
    for (std::size_t at = 0; at < now.size(); at += ACTIVITY_STRIDE, ++samples)
        change += std::abs(now[at] - before[at]);
    return Camera::FULL_ACTIVITY * change / (255 * samples);
}

} // namespace

std::size_t Camera::count()
{
    return platform().cameras().list().size();
}

std::shared_ptr<Camera> Camera::getCamera(std::size_t index)
{
    return index < count() ? make<Camera>(index) : nullptr;
}

bool Camera::muted() const
{
    return !platform().cameras().allowed();
}

void Camera::acquire()
{
    if (users_++ > 0)
        return;
    // Remembered so that CAMERA_UNMUTED is sent just once, and not at all where permission was
    // already there.
    asking_ = muted();
    state_ = State::Opening;
    stream_ = platform().cameras().open(index_, MODE);
    everyFrame(this, &Camera::poll);
}

void Camera::release()
{
    if (--users_ > 0)
        return;
    stream_.reset();
    frame_.reset();
    arrivals_.clear();
    activityLevel_ = -1;
}

CameraInfo Camera::info() const
{
    const std::vector<CameraInfo> cameras = platform().cameras().list();
    return index_ < cameras.size() ? cameras[index_] : CameraInfo{};
}

void Camera::poll()
{
    if (!stream_)
        return stopEveryFrame(this);

    std::erase_if(arrivals_, [](double time) { return frameClock().seconds() - time > 1; });
    if (const State state = stream_->state(); std::exchange(state_, state) != state)
        reportState();
    else if (std::optional<Pixels> pixels = stream_->takeFrame())
        receive(std::move(*pixels));
}

void Camera::reportState()
{
    const State state = state_;
    if (state == State::Refused)
        emit(StatusEvent::STATUS, StatusEvent::CAMERA_MUTED);
    else if (std::exchange(asking_, false) && !muted())
        emit(StatusEvent::STATUS, StatusEvent::CAMERA_UNMUTED);

    // A STATUS listener may have released the camera by now, and then there is nothing left to
    // cancel.
    if (stream_ && (state == State::Refused || state == State::Failed))
        emit(Event::CANCEL);
}

void Camera::receive(Pixels pixels)
{
    // This must come before the new frame replaces the old one and the pixels are moved away.
    activityLevel_ = frame_ ? activityBetween(frame_->pixels().rgba, pixels.rgba) : FULL_ACTIVITY;
    frame_ = std::make_shared<Picture>(std::move(pixels));
    arrivals_.push_back(frameClock().seconds());
    emit(Event::CHANGE);
}

} // namespace glimmora
