#pragma once

#include "engine/tuning/bound/IWeakPropertyReference.h"
#include "engine/tuning/bound/SimpleButton.h"
#include "runtime/core/Property.h"

#include <optional>

namespace glimmora {

/// A push button whose caption is the file name in a field, and empty while the field cannot be reached.
class LoadButton : public SimpleButton, public IWeakPropertyReference {
public:
    /// The key, with exactly these modifiers, calls the action too.
    LoadButton(Reflected& target, std::string path, const Callback<>& action, std::optional<unsigned> keyCode = {},
               Modifiers modifiers = {});

    Reflected& target() const { return target_; }
    void setTargetPropertyName(std::string path) { path_ = std::move(path); }

    void updateFromTargets() override;
    std::string targetPropertyName() const override { return path_; }
    bool showLabel() const override { return false; }
    std::string labelText() const override { return caption(); }

private:
    Reflected& target_;
    std::string path_;
};

} // namespace glimmora
