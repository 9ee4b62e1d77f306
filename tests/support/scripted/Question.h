#pragma once

#include "backends/common/Jobs.h"

#include <deque>

namespace glimmora {

/// Something that the program asks and a test answers, such as a dialog. Answers are used up in order, and may be
/// given before the question or after it; one arrives before the next frame.
template <class Asked, class Answer>
class Question {
public:
    explicit Question(Jobs& jobs) : jobs_(jobs) {}

    /// Every asking so far, oldest first.
    std::vector<Asked> asked;

    /// Whether the program is waiting for an answer.
    bool isOpen() const { return waiters_.use_count() > 1; }
    void answer(Answer answer) { answers_.push_back(std::move(answer)); }

    [[nodiscard]] PendingPtr ask(Asked question, std::function<void(Answer)> onAnswer)
    {
        asked.push_back(std::move(question));
        return jobs_.add([this, waiter = waiters_, onAnswer = std::move(onAnswer)] {
            if (answers_.empty())
                return false;
            Answer answer = std::move(answers_.front());
            answers_.pop_front();
            onAnswer(std::move(answer));
            return true;
        });
    }

private:
    Jobs& jobs_;
    std::deque<Answer> answers_;
    std::shared_ptr<bool> waiters_ = std::make_shared<bool>();
};

} // namespace glimmora
