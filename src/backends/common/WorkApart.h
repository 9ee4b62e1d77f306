#pragma once

#include "backends/common/Jobs.h"
#include "platform/PictureCodec.h"

namespace glimmora {

/// When work on a thread of its own answers.
enum class AnswerAt {
    /// The first turn between frames after the work has finished.
    Finish,
    /// The next turn between frames, which waits for the work if need be: a scripted machine answers on cue.
    NextTurn,
};

/// Runs `work` on a thread of its own, and then `done` through `jobs`. An exception from the work is reported, and
/// `done` still called. Cancelling never waits: the work goes on to its end alone, and must own all that it uses.
[[nodiscard]] PendingPtr workApart(Jobs& jobs, AnswerAt at, std::function<void()> work, std::function<void()> done);

/// Decodes a picture so.
[[nodiscard]] PendingPtr decodeApart(Jobs& jobs, AnswerAt at, std::function<std::optional<Pixels>()> decode,
                                     PictureCodec::Decoded answer);

} // namespace glimmora
