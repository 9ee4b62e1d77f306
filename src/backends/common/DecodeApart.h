#pragma once

#include "backends/common/Jobs.h"
#include "platform/PictureCodec.h"

namespace glimmora {

/// When a decode on a thread of its own answers.
enum class AnswerAt {
    /// The first turn between frames after the decode has finished.
    Finish,
    /// The next turn between frames, which waits for the decode if need be: a scripted machine answers on cue.
    NextTurn,
};

/// Runs `decode` on a thread of its own, and answers through `jobs`. Cancelling waits for that thread to end.
[[nodiscard]] PendingPtr decodeApart(Jobs& jobs, AnswerAt at, std::function<std::optional<Pixels>()> decode,
                                     PictureCodec::Decoded answer);

} // namespace glimmora
