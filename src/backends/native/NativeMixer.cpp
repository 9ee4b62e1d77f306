/*
 * Makes each NativeSound over one of three sources: a local file, a download that is still
 * growing, or bytes in memory. All of them share the one decoder and the one voice mixer.
 */
#include "backends/native/NativeMixer.h"

#include "backends/native/sound/NativeSound.h"

namespace glimmora {

std::unique_ptr<Sound> NativeMixer::stream(const std::string& url, double bufferTime)
{
    if (const auto file = files_.resolve(url))
        return std::make_unique<NativeSound>(voices_, decoder_, std::make_shared<FileData>(*file), bufferTime);

    // Both callbacks and the sound share this, and the sound also takes the download's handle.
    const auto data = std::make_shared<DownloadData>();
    PendingPtr download = network_.download(
        url, [data](ByteView piece) { data->append(piece); }, [data](HttpReply reply) { data->finish(reply.error); });
    return std::make_unique<NativeSound>(voices_, decoder_, data, bufferTime, std::move(download));
}

std::unique_ptr<Sound> NativeMixer::open(std::shared_ptr<const Bytes> file)
{
    return std::make_unique<NativeSound>(voices_, decoder_, std::make_shared<MemoryData>(std::move(file)));
}

} // namespace glimmora
