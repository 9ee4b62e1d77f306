#pragma once

#include "platform/Bytes.h"
#include "platform/Sound.h"

namespace glimmora {

/// How much of a file's beginning is worth searching for tags, and how much of its end.
inline constexpr std::size_t ID3_HEAD_SIZE = 1 << 20, ID3_TAIL_SIZE = 128;

/// Reads an ID3v2 tag from the first bytes of a file, and what that lacks from an ID3v1 tag in its last bytes.
/// A cut or damaged tag gives what stands before the damage. The texts are short, valid UTF-8 and on one line.
std::optional<SoundTags> readId3(ByteView head, ByteView tail);

} // namespace glimmora
