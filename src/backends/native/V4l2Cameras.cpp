/*
 * Lists the video capture devices and streams RGBA frames from one of them. list() and open() each
 * scan the device nodes in the same order, so an index from the one fits the other as long as no
 * camera comes or goes in between. A stream settles its format once, in its constructor, and each
 * takeFrame then reads and converts what is waiting. Failures show in state() and not as
 * exceptions.
 */
#include "backends/native/V4l2Cameras.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace glimmora {

namespace {

constexpr int DEVICE_NUMBERS = 64;
// Without O_NONBLOCK a read would wait for the next frame and hold up the caller of takeFrame.
// O_CLOEXEC keeps the descriptor out of programs that are started meanwhile.
constexpr int OPEN_FLAGS = O_RDWR | O_NONBLOCK | O_CLOEXEC;
/// How many frames libv4l2 keeps waiting.
constexpr int QUEUED_FRAMES = 4;
// Bytes per pixel, as read from the device and as handed on.
constexpr std::size_t RGB = 3, RGBA = 4;

struct Device {
    std::string path;
    std::string name;
};

/// Nothing for a node that captures no video, such as the one that a webcam has for its metadata.
std::optional<std::string> cameraName(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), OPEN_FLAGS);
    if (descriptor < 0)
        return std::nullopt;
    v4l2_capability device{};
    const bool answered = ioctl(descriptor, VIDIOC_QUERYCAP, &device) == 0;
    close(descriptor);
    // device_caps describes this one node, while the capabilities field covers the whole device
    // and would let its other nodes through.
    if (!answered || !(device.device_caps & V4L2_CAP_VIDEO_CAPTURE))
        return std::nullopt;
    // Two cameras of one model differ only by their nodes.
    return std::string(reinterpret_cast<const char*>(device.card)) + " (" + path + ")";
}

std::vector<Device> findDevices()
{
    std::vector<Device> devices;
    for (int number = 0; number < DEVICE_NUMBERS; ++number) {
        const std::string path = "/dev/video" + std::to_string(number);
        if (const auto name = cameraName(path))
            devices.push_back({path, *name});
    }
    return devices;
}

class V4l2Stream final : public CameraStream {
public:
    // state_ starts as Failed and becomes Running only when both the opening and the format have
    // succeeded, so a stream is never left half set up.
    V4l2Stream(const std::string& path, CameraMode mode) : descriptor_(v4l2_open(path.c_str(), OPEN_FLAGS))
    {
        if (descriptor_ >= 0 && setMode(mode))
            state_ = State::Running;
    }
    V4l2Stream(const V4l2Stream&) = delete;
    V4l2Stream& operator=(const V4l2Stream&) = delete;
    ~V4l2Stream() override
    {
        if (descriptor_ >= 0)
            v4l2_close(descriptor_);
    }

    State state() const override { return state_; }

    std::optional<Pixels> takeFrame() override
    {
        // Empties the queue, so that the picture does not lag behind after a slow frame.
        std::optional<Pixels> newest;
        // The bound keeps a camera that delivers as fast as it is read from holding the loop for
        // ever. Only the last complete frame is returned, or nothing if none was ready.
        for (int i = 0; i < QUEUED_FRAMES && state_ == State::Running && readFrame(); ++i)
            newest = converted();
        return newest;
    }

private:
    bool setMode(CameraMode mode)
    {
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        v4l2_pix_format& picture = format.fmt.pix;
        picture.width = mode.width;
        picture.height = mode.height;
        picture.pixelformat = V4L2_PIX_FMT_RGB24;
        // The driver may change what it is asked for, and writes its choice into the same
        // structure. A request for 1920 by 1080 may come back as 640 by 480, so the sizes below
        // are read from the answer and not from mode.
        if (v4l2_ioctl(descriptor_, VIDIOC_S_FMT, &format) < 0 || picture.pixelformat != V4L2_PIX_FMT_RGB24)
            return false;
        width_ = picture.width;
        height_ = picture.height;
        // Rows may be padded. At 640 pixels a row needs 1920 bytes; if the driver states 1984,
        // that is the stride, and if it states less, 1920 is used.
        stride_ = std::max<std::size_t>(picture.bytesperline, width_ * RGB);
        buffer_.resize(stride_ * height_);

        // A device that has only one rate refuses this, and runs all the same.
        v4l2_streamparm rate{};
        rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // The rate is given as the time per frame, a fraction of a second: 1/30 for 30 frames.
        rate.parm.capture.timeperframe = {1, static_cast<unsigned>(mode.framesPerSecond)};
        v4l2_ioctl(descriptor_, VIDIOC_S_PARM, &rate);
        return width_ > 0 && height_ > 0;
    }

    bool readFrame()
    {
        // EAGAIN means that no frame is ready yet. It gives false but leaves the stream running,
        // as does a frame that does not fill the buffer.
        const ssize_t size = v4l2_read(descriptor_, buffer_.data(), buffer_.size());
        // EIO and EPIPE stand for one damaged frame.
        if (size < 0 && errno != EAGAIN && errno != EINTR && errno != EIO && errno != EPIPE)
            state_ = State::Failed;
        return size == static_cast<ssize_t>(buffer_.size());
    }

    Pixels converted() const
    {
        // Alpha is filled in beforehand, so only three bytes per pixel are copied. At a width of
        // 640 and a stride of 1984, pixel (2, 1) is read from byte 1990 and written to byte 2568.
        Pixels pixels{static_cast<int>(width_), static_cast<int>(height_), Bytes(width_ * height_ * RGBA, 0xFF)};
        for (std::size_t y = 0; y < height_; ++y)
            for (std::size_t x = 0; x < width_; ++x)
                std::copy_n(&buffer_[y * stride_ + x * RGB], RGB, &pixels.rgba[(y * width_ + x) * RGBA]);
        return pixels;
    }

    int descriptor_;
    State state_ = State::Failed;
    std::size_t width_ = 0;
    std::size_t height_ = 0;
    std::size_t stride_ = 0;
    Bytes buffer_;
};

} // namespace

std::vector<CameraInfo> V4l2Cameras::list()
{
    std::vector<CameraInfo> cameras;
    for (const Device& device : findDevices())
        cameras.push_back({device.name});
    return cameras;
}

// Never gives null: a camera that cannot be opened yields a stream whose state is Failed.
std::unique_ptr<CameraStream> V4l2Cameras::open(std::size_t index, CameraMode mode)
{
    const std::vector<Device> devices = findDevices();
    return std::make_unique<V4l2Stream>(index < devices.size() ? devices[index].path : "", mode);
}

} // namespace glimmora
