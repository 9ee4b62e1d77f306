#include "backends/native/sound/decoding/SoundData.h"

#include <algorithm>

namespace glimmora {
namespace {

template <class Container>
Bytes slice(const Container& bytes, std::size_t offset, std::size_t count)
{
    offset = std::min(offset, bytes.size());
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return {first, first + static_cast<std::ptrdiff_t>(std::min(count, bytes.size() - offset))};
}

} // namespace

Bytes MemoryData::read(std::size_t offset, std::size_t count)
{
    return slice(*bytes_, offset, count);
}

FileData::FileData(const std::filesystem::path& path)
{
    // Only a regular file has a size, so a pipe, which could block for good, is never opened.
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (!error)
        file_.open(path, std::ios::binary);
    if (file_.is_open())
        progress_.size = size;
    else
        progress_.error = error ? error.message() : "the file cannot be read";
}

Bytes FileData::read(std::size_t offset, std::size_t count)
{
    if (offset >= progress_.size)
        return {};
    Bytes bytes(std::min(count, progress_.size - offset));
    const std::scoped_lock lock(mutex_);
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset));
    file_.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    bytes.resize(static_cast<std::size_t>(file_.gcount()));
    return bytes;
}

void DownloadData::append(ByteView piece)
{
    const std::scoped_lock lock(mutex_);
    bytes_.insert(bytes_.end(), piece.begin(), piece.end());
}

void DownloadData::finish(std::string error)
{
    const std::scoped_lock lock(mutex_);
    finished_ = true;
    error_ = std::move(error);
}

SoundData::Progress DownloadData::progress() const
{
    const std::scoped_lock lock(mutex_);
    return {bytes_.size(), finished_, error_};
}

Bytes DownloadData::read(std::size_t offset, std::size_t count)
{
    const std::scoped_lock lock(mutex_);
    return slice(bytes_, offset, count);
}

} // namespace glimmora
