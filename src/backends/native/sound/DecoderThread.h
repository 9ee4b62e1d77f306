#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace glimmora {

/// The thread that reads and decodes, so that neither the frame loop nor the sound device waits for that.
class DecoderThread {
public:
    class Task {
    public:
        enum class Outcome { Busy, Waiting, Done };

        virtual ~Task() = default;
        /// Does a millisecond's work or so, and leaves the rest for its next turn.
        virtual Outcome work() = 0;
    };

    /// The task gets turns until it is done or nobody holds it.
    void add(std::weak_ptr<Task> task);

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::vector<std::weak_ptr<Task>> new_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace glimmora
