#pragma once

#include "endurance/FickleWorld.h"
#include "endurance/RandomUser.h"
#include "support/BuildTest.h"

namespace glimmora {

/// A whole build under a random user in a fickle world. After each bout the world heals, and a sensible user must find
/// the way back to a main screen that works.
///
/// GLIMMORA_SEED and GLIMMORA_MINUTES in the environment set the seed and the simulated time.
class EnduranceTest : public BuildTest {
protected:
    explicit EnduranceTest(bool onPhone);

    void endure();

    // What a build supplies.
    virtual void launch() = 0;
    /// Puts the window, the page and the keys as they are in everyday use.
    virtual void tidyUp() = 0;
    /// Empty on the main screen.
    virtual std::string whatIsAmiss() = 0;
    /// Does the obvious thing to get a step nearer to it.
    virtual void stepHome() = 0;
    /// On the main screen, picks a lifestyle.
    virtual void pickLifestyle(std::size_t index) = 0;

    /// Clicks there, and says whether there is such a place.
    bool clickAt(std::optional<Point> place);
    /// What is amiss with the scene, on either build.
    static std::string whatIsAmissInScene();

    const unsigned seed;
    Dice dice{seed};
    FickleWorld world{machine, dice};

private:
    /// Of simulated time so far.
    double minutes();
    void bout(int deeds);
    void goHome();
    void checkMainScreen();
    void checkErrors();
    void reload();

    RandomUser user_;
    std::size_t mostObjects_ = 0;
};

} // namespace glimmora
