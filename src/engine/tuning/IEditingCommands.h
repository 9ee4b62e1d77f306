#pragma once

namespace glimmora {

/// What the tuning panel's buttons and shortcuts ask of the shell. All do nothing until the settings have loaded.
class IEditingCommands {
public:
    /// Applies the current preset.
    virtual void updateFromData() = 0;

    /// Each asks for a name, then adds the record, makes it current and applies the preset.
    virtual void newPreset() = 0;
    virtual void newLayer() = 0;
    virtual void duplicateLayer() = 0;
    virtual void duplicatePreset() = 0;

    /// The current layer's transform, to and from the record clipboard.
    virtual void copyTransform() = 0;
    virtual void pasteTransform() = 0;

    /// The panel's two file buttons. They only show which file is in use, so nothing is behind them.
    virtual void loadBG() {}
    virtual void loadParticleField() {}

protected:
    ~IEditingCommands() = default;
};

} // namespace glimmora
