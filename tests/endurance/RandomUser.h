#pragma once

#include "endurance/Dice.h"
#include "support/scripted/ScriptedApp.h"

#include <deque>

namespace glimmora {

/// Someone who does anything at any moment, though mostly to the things that take the pointer.
class RandomUser {
public:
    RandomUser(ScriptedApp& app, Dice& dice, bool onPhone) : app_(app), dice_(dice), onPhone_(onPhone) {}

    /// Does one thing, and then lets a little time pass, or none.
    void act();
    /// The last things done, one to a line.
    std::string diary() const;

private:
    void click();
    void clickWhileDrawing();
    void drag();
    void fumble();
    void pressKey();
    void type();
    void resize();
    void switchAway();
    void callFromPage();
    void pause();

    Point aim();
    std::optional<Point> chooseControl();
    Point anywhere();
    void note(const std::string& deed);

    ScriptedApp& app_;
    Dice& dice_;
    const bool onPhone_;
    std::deque<std::string> diary_;
    /// By kind of control.
    std::map<std::string, int> tries_;
};

} // namespace glimmora
