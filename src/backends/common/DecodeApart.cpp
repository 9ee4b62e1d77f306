#include "backends/common/DecodeApart.h"

#include "runtime/core/Errors.h"

#include <future>

namespace glimmora {

PendingPtr decodeApart(Jobs& jobs, AnswerAt at, std::function<std::optional<Pixels>()> decode,
                       PictureCodec::Decoded answer)
{
    // A step must be copyable, and a future is not.
    auto decoded =
        std::make_shared<std::future<std::optional<Pixels>>>(std::async(std::launch::async, std::move(decode)));
    return jobs.add([decoded, at, answer = std::move(answer)] {
        if (at == AnswerAt::Finish && decoded->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        std::optional<Pixels> pixels;
        try {
            pixels = decoded->get();
        } catch (...) {
            // Only memory can run out there; the picture is then as good as corrupt.
            reportCurrentException();
        }
        answer(std::move(pixels));
        return true;
    });
}

} // namespace glimmora
