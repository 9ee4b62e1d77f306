#pragma once

#include <string>

namespace glimmora {

/// Shows a Confirmation in the middle of the stage for a few seconds, above everything and deaf to the pointer.
/// It is for a view that has to say why it is leaving: the message outlives whoever asked for it.
void showPassingMessage(const std::string& text);

} // namespace glimmora
