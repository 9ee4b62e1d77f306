#include "backends/common/WorkApart.h"

#include "runtime/core/Errors.h"

#include <exception>
#include <future>
#include <thread>

namespace glimmora {

PendingPtr workApart(Jobs& jobs, AnswerAt at, std::function<void()> work, std::function<void()> done)
{
    // The thread owns the work and all that it holds, and so it may go on alone: dropping the job never waits for it.
    // A step must be copyable, and a future is not.
    std::promise<void> ending;
    auto finished = std::make_shared<std::future<void>>(ending.get_future());
    std::thread([work = std::move(work), ending = std::move(ending)]() mutable {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // What the work holds goes before it answers, so that it is the program's thread that lets go last of what
        // the answer brings, such as particles that have since gone to the GPU.
        work = nullptr;
        if (failure)
            ending.set_exception(failure);
        else
            ending.set_value();
    }).detach();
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
