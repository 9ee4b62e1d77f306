/*
 * Shows a field's text as the caption of a button, read again at each refresh.
 */
#include "engine/tuning/bound/LoadButton.h"

#include "engine/tuning/bound/PathAccess.h"
#include "foundation/input/StageKeyBoard.h"

namespace glimmora {

LoadButton::LoadButton(Reflected& target, std::string path, const Callback<>& action, std::optional<unsigned> keyCode,
                       Modifiers modifiers)
    : SimpleButton("load a file", action), target_(target), path_(std::move(path))
{
    // The key gets the same action as the button, and without a key code nothing is bound.
    if (keyCode)
        StageKeyBoard::bindKey(*keyCode, action, {}, modifiers);
}

void LoadButton::updateFromTargets()
{
    setCaption(readPath<std::string>(target_, path_).value_or(""));
}

} // namespace glimmora
