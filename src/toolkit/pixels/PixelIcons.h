/*
 * Binds each icon to its glyph resource and picture size, and leaves movement, fades and colours
 * to PixelIcon. The glyphs are static because the base constructor reads them before the derived
 * part exists.
 */
#pragma once

#include "toolkit/pixels/PixelIcon.h"

namespace glimmora {

/// The crosshair of a lifestyle button.
struct CrossAnimation : PixelIcon {
    static constexpr Glyph CROSS_HAIR_OUT_DATA{"CrossAnimation_CROSS_HAIR_OUT_DATA", 23, 23};
    // Without an over layer, hovering and updateColour leave its look as it is.
    CrossAnimation() : PixelIcon(CROSS_HAIR_OUT_DATA, Style::Plain) {}
};

/// The thumb of a slider.
struct TrackThumbAnimation : PixelIcon {
    static constexpr Glyph ARROW_DOWN_DATA{"TrackThumbAnimation_ARROW_DOWN_DATA", 7, 13};
    TrackThumbAnimation() : PixelIcon(ARROW_DOWN_DATA) {}
};

struct DownArrowAnimation : PixelIcon {
    // A width of 9 means columns 0 to 8, so pixels start at x = 9, just past the right edge.
    static constexpr Glyph ARROW_DOWN_DATA{"DownArrowAnimation_ARROW_DOWN_DATA", 9, 9};
    DownArrowAnimation() : PixelIcon(ARROW_DOWN_DATA) {}
};

struct LeftArrowAnimation : PixelIcon {
    static constexpr Glyph ARROW_DOWN_DATA{"LeftArrowAnimation_ARROW_DOWN_DATA", 9, 9};
    LeftArrowAnimation() : PixelIcon(ARROW_DOWN_DATA) {}
};

struct RightArrowAnimation : PixelIcon {
    // The same member name recurs in several icons; the resource string is what tells the glyphs
    // apart.
    static constexpr Glyph ARROW_DOWN_DATA{"RightArrowAnimation_ARROW_DOWN_DATA", 9, 9};
    RightArrowAnimation() : PixelIcon(ARROW_DOWN_DATA) {}
};

struct RestartIconAnimation : PixelIcon {
    static constexpr Glyph ARROW_DOWN_DATA{"RestartIconAnimation_ARROW_DOWN_DATA", 7, 7};
    RestartIconAnimation() : PixelIcon(ARROW_DOWN_DATA) {}
};

struct CameraIconAnimation : PixelIcon {
    static constexpr Glyph ARROW_DOWN_DATA{"CameraIconAnimation_ARROW_DOWN_DATA", 23, 17};
    CameraIconAnimation() : PixelIcon(ARROW_DOWN_DATA) {}
};

/// Shown while the view fills the screen.
struct FullScreenOnAnimation : PixelIcon {
    static constexpr Glyph ICON_DATA{"FullScreenOnAnimation_ICON_DATA", 23, 17};
    FullScreenOnAnimation() : PixelIcon(ICON_DATA) {}
};

/// Shown while the view is in its window.
struct FullScreenOffAnimation : PixelIcon {
    // The same size as the other full-screen icon, so one can replace the other in place.
    static constexpr Glyph ICON_DATA{"FullScreenOffAnimation_ICON_DATA", 23, 17};
    FullScreenOffAnimation() : PixelIcon(ICON_DATA) {}
};

struct MusicNoteAnimation : PixelIcon {
    static constexpr Glyph MUSIC_NOTE_DATA{"MusicNoteAnimation_MUSIC_NOTE_DATA", 13, 15};
    MusicNoteAnimation() : PixelIcon(MUSIC_NOTE_DATA) {}
};

struct MusicPauseAnimation : PixelIcon {
    // Smaller than the note, 9 by 9 against 13 by 15, so a shared position would not centre both.
    static constexpr Glyph MUSIC_PAUSE_DATA{"MusicPauseAnimation_MUSIC_PAUSE_DATA", 9, 9};
    MusicPauseAnimation() : PixelIcon(MUSIC_PAUSE_DATA) {}
};

} // namespace glimmora
