#pragma once

#include "faces/sculpt/Head.h"

namespace glimmora::tools {

/// Combs the sitter's locks over a bald head, strand by strand, later locks on top of earlier ones.
void growHair(Head& head, const Sitter& sitter);

} // namespace glimmora::tools
