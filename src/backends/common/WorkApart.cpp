#include "backends/common/WorkApart.h"

#include "runtime/core/Errors.h"

#include <future>

namespace glimmora {

PendingPtr workApart(Jobs& jobs, AnswerAt at, std::function<void()> work, std::function<void()> done)
{
    // A step must be copyable, and a future is not.
    auto finished = std::make_shared<std::future<void>>(std::async(std::launch::async, std::move(work)));
    return jobs.add([finished, at, done = std::move(done)] {
        if (at == AnswerAt::Finish && finished->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        try {
            finished->get();
        } catch (...) {
            reportCurrentException();
        }
        done();
        return true;
    });
}

PendingPtr decodeApart(Jobs& jobs, AnswerAt at, std::function<std::optional<Pixels>()> decode,
                       PictureCodec::Decoded answer)
{
    // Only memory can run out in a decode; the picture is then as good as corrupt.
    auto pixels = std::make_shared<std::optional<Pixels>>();
    return workApart(
        jobs, at, [pixels, decode = std::move(decode)] { *pixels = decode(); },
        [pixels, answer = std::move(answer)] { answer(std::move(*pixels)); });
}

} // namespace glimmora
