#pragma once

#include "engine/tuning/bound/IWeakPropertyReference.h"
#include "runtime/controls/CheckBox.h"
#include "runtime/core/Property.h"

#include <optional>

namespace glimmora {

/// A check box that writes its state to a field and then sends Event::CHANGE.
class ToggleBox : public CheckBox, public IWeakPropertyReference {
public:
    /// Without a label, the path is the caption. The key, with exactly these modifiers, toggles it.
    explicit ToggleBox(Reflected& target, std::string path = "active", const std::optional<std::string>& label = {},
                       std::optional<unsigned> keyCode = {}, Modifiers modifiers = {});

    Reflected& target() const { return target_; }
    /// Does what a click does.
    void toggle();

    void updateFromTargets() override;
    std::string targetPropertyName() const override { return path_; }
    bool showLabel() const override { return false; }
    std::string labelText() const override { return caption(); }

private:
    void commit();

    Reflected& target_;
    std::string path_;
};

} // namespace glimmora
