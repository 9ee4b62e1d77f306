/*
 * Gives tasks their turns, round after round, on one thread. add() only leaves a task in new_
 * under the mutex, and run() takes it over between rounds into a list that no other thread sees.
 */
#include "backends/native/sound/DecoderThread.h"

namespace glimmora {
namespace {

/// How soon tasks that wait for data or for room are asked again.
constexpr std::chrono::milliseconds REST{20};

} // namespace

void DecoderThread::add(std::weak_ptr<Task> task)
{
    const std::scoped_lock lock(mutex_);
    new_.push_back(std::move(task));
    added_.notify_one();
}

void DecoderThread::run(const std::stop_token& stop)
{
    std::vector<std::weak_ptr<Task>> tasks;
    while (!stop.stop_requested()) {
        bool busy = false;
        std::erase_if(tasks, [&](const std::weak_ptr<Task>& weak) {
            const std::shared_ptr<Task> task = weak.lock();
            const Task::Outcome outcome = task ? task->work() : Task::Outcome::Done;
            busy |= outcome == Task::Outcome::Busy;
            return outcome == Task::Outcome::Done;
        });

        // Locked only after the round, so that add() does not wait while tasks decode.
        std::unique_lock lock(mutex_);
        const auto anyNew = [this] { return !new_.empty(); };
        // Without tasks it sleeps until add() or a stop wakes it. After a Busy task the next round
        // follows at once.
        if (tasks.empty())
            added_.wait(lock, stop, anyNew);
        else if (!busy)
            added_.wait_for(lock, stop, REST, anyNew);
        tasks.insert(tasks.end(), new_.begin(), new_.end());
        new_.clear();
    }
}

} // namespace glimmora
