#pragma once

#include "engine/tuning/SubGUI.h"

#include <array>

namespace glimmora {

/// The frame of a developer's panel: a column in each corner of the stage, shown and hidden by Tab.
/// It passes on its controls' CHANGE and SELECT events, and refreshes every control after each.
class GUIDebug : public Sprite {
public:
    static constexpr int totalDebugModes = 3;

    const std::shared_ptr<SubGUI> topLeft = add<SubGUI>(SubGUI::LEFT, SubGUI::DOWN);
    const std::shared_ptr<SubGUI> topRight = add<SubGUI>(SubGUI::RIGHT, SubGUI::DOWN);
    const std::shared_ptr<SubGUI> bottomLeft = add<SubGUI>(SubGUI::LEFT, SubGUI::UP);
    const std::shared_ptr<SubGUI> bottomRight = add<SubGUI>(SubGUI::RIGHT, SubGUI::UP);

    /// 0 shows every column, 1 none, and 2 the top-left one alone.
    int debugMode() const { return debugMode_; }
    /// Goes on to the next mode.
    void toggle();

    void updateFromTargets();
    void enableChangeListeners();

protected:
    void setUp() override;
    /// An override builds its controls and then calls this.
    virtual void initControls() { enableChangeListeners(); }
    virtual void onResize();

private:
    std::array<SubGUI*, 4> columns() const;
    void onAddedToStage();
    void onEdit(const Event& event);

    int debugMode_ = 0;
};

} // namespace glimmora
