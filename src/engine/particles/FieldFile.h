#pragma once

// The particle-field file: frames back to back, each a header and a block of records in raw DEFLATE.
// The generator of the built-in faces writes it too, so this needs nothing of the running program.

#include "platform/Bytes.h"

#include <array>

namespace glimmora {

/// One point of a field. A frame lists them row by row from the top, and from left to right.
struct FieldRecord {
    static constexpr int FLAT_NORMAL = 127;

    std::uint8_t x, y, z;
    /// The horizontal and the vertical normal.
    std::uint8_t h, v;
    std::uint8_t r, g, b;
};

struct FieldBounds {
    int xLow, xHigh, yLow, yHigh, zLow, zHigh;
};

struct FieldFrame {
    /// The cells to a side that a record's x and y can tell apart.
    static constexpr int MAX_SIDE = 256;
    /// A block that inflates to more is refused. This is eight records for every cell.
    static constexpr std::size_t MAX_BLOCK_BYTES = 8 * MAX_SIDE * MAX_SIDE * sizeof(FieldRecord);

    FieldBounds bounds;
    std::vector<FieldRecord> records;
};

/// Takes one frame off the front of `file`. Throws for one that is cut short, corrupt or too large.
FieldFrame readFieldFrame(ByteView& file);

/// The bytes of one frame, which are also a whole file.
Bytes writeFieldFrame(const FieldFrame& frame);

} // namespace glimmora
