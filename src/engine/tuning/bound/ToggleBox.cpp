/*
 * A click runs commit alone, while the key runs toggle, which flips the state first; both end in
 * writePath and then Event::CHANGE, so a listener finds the field already written.
 */
#include "engine/tuning/bound/ToggleBox.h"

#include "engine/tuning/bound/PathAccess.h"
#include "foundation/input/StageKeyBoard.h"

namespace glimmora {

ToggleBox::ToggleBox(Reflected& target, std::string path, const std::optional<std::string>& label,
                     std::optional<unsigned> keyCode, Modifiers modifiers)
    : CheckBox(label.value_or(path)), target_(target), path_(std::move(path))
{
    on(MouseEvent::CLICK, this, &ToggleBox::commit);
    if (keyCode)
        StageKeyBoard::bindKey(*keyCode, {this, &ToggleBox::toggle}, {}, modifiers);
}

void ToggleBox::toggle()
{
    setSelected(!selected());
    commit();
}

void ToggleBox::commit()
{
    writePath(target_, path_, selected());
    emit(Event::CHANGE);
}

void ToggleBox::updateFromTargets()
{
    // A path that yields no bool leaves the box as it is.
    if (const auto state = readPath<bool>(target_, path_))
        setSelected(*state);
}

} // namespace glimmora
