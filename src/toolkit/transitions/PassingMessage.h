#pragma once

#include <string>

namespace glimmora {

/// Shows a Confirmation on the stage for a few seconds, above everything and deaf to the pointer.
/// It is for a view that has to say why it is leaving: the message outlives whoever asked for it.
/// `level` is how far down its middle lies, as a share of the stage's height.
void showPassingMessage(const std::string& text, double level = 0.5);

} // namespace glimmora
