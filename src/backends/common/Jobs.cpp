/*
 * Steps pending jobs in turn but holds them only weakly: the Pending handed out owns the step, so
 * dropping it cancels the job.
 */
#include "backends/common/Jobs.h"

#include <utility>

namespace glimmora {

namespace {

struct Job final : Pending {
    std::shared_ptr<Jobs::Step> step;
};

} // namespace

PendingPtr Jobs::add(Step step)
{
    auto job = std::make_unique<Job>();
    job->step = std::make_shared<Step>(std::move(step));
    jobs_.push_back(job->step);
    return job;
}

void Jobs::run()
{
    for (const auto& job : std::exchange(jobs_, {})) {
        // This keeps the step alive while it runs, even if its callback drops the Pending.
        const auto step = job.lock();
        if (!step)
            continue;
        if ((*step)())
            *step = nullptr;
        else
            jobs_.push_back(job);
    }
}

} // namespace glimmora
