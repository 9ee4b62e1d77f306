#pragma once

#include <string>

namespace glimmora {

/// A control that edits the field at the end of a dotted path. The path is followed anew at every use, and where a
/// link is missing the control neither writes nor changes. Its target must outlive it.
class IWeakPropertyReference {
public:
    /// Shows the field's value again.
    virtual void updateFromTargets() = 0;
    virtual std::string targetPropertyName() const = 0;
    /// Whether a column puts a label beside the control.
    virtual bool showLabel() const = 0;
    virtual std::string labelText() const = 0;

protected:
    ~IWeakPropertyReference() = default;
};

} // namespace glimmora
