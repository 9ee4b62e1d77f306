#pragma once

#include "engine/tuning/bound/IWeakPropertyReference.h"
#include "runtime/controls/ComboBox.h"
#include "runtime/core/Property.h"

namespace glimmora {

/// Offers the names of a list of records, and writes the chosen one to a text field before it sends Event::SELECT.
class DataSelectorComboBox : public ComboBox, public IWeakPropertyReference {
public:
    DataSelectorComboBox(Reflected& target, std::string listPath, std::string namePath);

    void updateFromTargets() override;
    std::string targetPropertyName() const override { return namePath_; }
    bool showLabel() const override { return true; }
    std::string labelText() const override { return namePath_; }

protected:
    void choose(std::size_t index) override;

private:
    Reflected& target_;
    std::string listPath_;
    std::string namePath_;
};

} // namespace glimmora
