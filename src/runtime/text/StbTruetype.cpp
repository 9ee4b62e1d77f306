// The one copy of stb_truetype's code, which fills glyphs and polygons.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
