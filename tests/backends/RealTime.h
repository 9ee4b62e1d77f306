#pragma once

#include "backends/common/Jobs.h"

#include <optional>
#include <thread>

namespace glimmora {

/// Turns the jobs, as the frame loop would, until `begin`'s callback has come. Throws if it never does.
template <class Answer, class Begin>
Answer await(Jobs& jobs, Begin begin)
{
    constexpr int MAX_TURNS = 30'000;
    std::optional<Answer> answer;
    const PendingPtr pending = begin([&](Answer given) { answer.emplace(std::move(given)); });
    if (answer)
        throw std::logic_error("The callback came from inside the call");
    for (int turn = 0; turn < MAX_TURNS && !answer; ++turn) {
        jobs.run();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return answer.value();
}

} // namespace glimmora
