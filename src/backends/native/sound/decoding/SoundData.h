#pragma once

#include "platform/Bytes.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace glimmora {

/// The bytes of a sound file, as far as they are there. Any thread may read them.
class SoundData {
public:
    struct Progress {
        std::size_t size = 0;
        bool finished = true; ///< no more will come
        std::string error;    ///< why it finished early
    };

    virtual ~SoundData() = default;

    virtual Progress progress() const = 0;
    /// Up to `count` bytes from that offset on.
    virtual Bytes read(std::size_t offset, std::size_t count) = 0;
};

class MemoryData final : public SoundData {
public:
    explicit MemoryData(std::shared_ptr<const Bytes> bytes) : bytes_(std::move(bytes)) {}

    Progress progress() const override { return {bytes_->size()}; }
    Bytes read(std::size_t offset, std::size_t count) override;

private:
    std::shared_ptr<const Bytes> bytes_;
};

/// A file on this machine, read piece by piece and never held whole.
class FileData final : public SoundData {
public:
    explicit FileData(const std::filesystem::path& path);

    Progress progress() const override { return progress_; }
    Bytes read(std::size_t offset, std::size_t count) override;

private:
    Progress progress_;
    std::mutex mutex_;
    std::ifstream file_;
};

/// A download, which grows while it is read.
class DownloadData final : public SoundData {
public:
    void append(ByteView piece);
    void finish(std::string error = {});

    Progress progress() const override;
    Bytes read(std::size_t offset, std::size_t count) override;

private:
    mutable std::mutex mutex_;
    std::deque<std::uint8_t> bytes_;
    bool finished_ = false;
    std::string error_;
};

} // namespace glimmora
