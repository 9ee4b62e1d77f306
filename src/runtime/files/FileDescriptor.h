#pragma once

#include <unistd.h>

#include <utility>

namespace glimmora {

/// Owns an open file and closes it. Takes the result of `open` as it comes: a negative one means no file.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = NONE) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, NONE)) {}

    FileDescriptor& operator=(FileDescriptor other) noexcept
    {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    ~FileDescriptor()
    {
        if (*this)
            ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    static constexpr int NONE = -1;

    int descriptor_;
};

} // namespace glimmora
