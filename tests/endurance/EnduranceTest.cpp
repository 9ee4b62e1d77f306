/*
 * Runs bouts of random deeds in a world that keeps changing, then heals the world and demands a
 * way back to a working main screen. This goes on until the simulated time is used up or something
 * fails. Errors are collected after each deed, and each must be one that the world can explain.
 * All chance comes from one set of dice, so the order of the rolls is part of what a seed
 * reproduces.
 */
#include "endurance/EnduranceTest.h"

#include "engine/assets/GenericPreloader.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/content/LifeStyleState.h"

#include <fmt/format.h>

#include <cstdlib>

namespace glimmora {
namespace {

constexpr unsigned USUAL_SEED = 1, USUAL_MINUTES = 3;
// The last of these is a chance and not a count: after each bout, one in ten that the program is
// reloaded.
constexpr int SHORT_BOUT = 10, STEPS_HOME = 40, BOUTS_TO_A_RELOAD = 10;
/// Well above what the fullest main screen has, and soon passed by whatever leaves objects behind.
constexpr std::size_t MAX_OBJECTS = 1500;

// Text that does not begin with a number makes stoul throw, so a mistyped variable stops the test
// instead of quietly giving the usual value.
unsigned fromEnvironment(const char* name, unsigned usual)
{
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : usual;
}

} // namespace

// The dice and the world belong to the class and are declared before the user, so they exist when
// the user receives the dice and when the body rolls.
EnduranceTest::EnduranceTest(bool onPhone)
    : seed(fromEnvironment("GLIMMORA_SEED", USUAL_SEED)), user_(*this, dice, onPhone)
{
    if (!dice.oneIn(3))
        machine.page.emplace();
    if (dice.oneIn(6))
        machine.system().name = onPhone ? "iPhone" : "Macintosh";
}

void EnduranceTest::endure()
{
    // Looked at between bouts only, so a run may last somewhat longer than asked.
    const double end = fromEnvironment("GLIMMORA_MINUTES", USUAL_MINUTES);
    launch();
    while (minutes() < end && !HasFailure()) {
        bout(dice.oneOf({SHORT_BOUT, 40, 150}));
        // The short bout after a reload has the user meddle while the program is still starting.
        if (dice.oneIn(BOUTS_TO_A_RELOAD)) {
            reload();
            bout(SHORT_BOUT);
        }
        goHome();
        if (!HasFailure())
            checkMainScreen();
        checkErrors();
    }
    // The program is closed in the midst of things.
    if (!HasFailure())
        bout(SHORT_BOUT);
    fmt::print("Seed {}: {:.1f} minutes, at most {} objects on the main screen\n", seed, minutes(), mostObjects_);
    if (HasFailure())
        fmt::print("{}\n", user_.diary());
}

double EnduranceTest::minutes()
{
    return machine.system().elapsedMilliseconds / 60e3;
}

void EnduranceTest::bout(int deeds)
{
    for (int left = deeds; left > 0 && !HasFailure(); --left) {
        if (dice.oneIn(12))
            world.shift();
        world.answerSome();
        user_.act();
        checkErrors();
    }
}

void EnduranceTest::goHome()
{
    // The user may have switched away, and the way home is to be walked in the foreground.
    setForeground(true);
    // A press may still be held.
    release({-1, -1});
    // Healing is repeated on each pass, because a step home may itself open a dialog or a login.
    for (int left = STEPS_HOME; left > 0; --left) {
        world.heal();
        if (shows("COULD NOT START"))
            reload();
        tidyUp();
        // A clean first look is not enough: after another second the screen must still have
        // nothing amiss.
        wait(1.5);
        // Something that was already under way may yet cover the screen.
        if (!whatIsAmiss().empty())
            stepHome();
        else if (wait(1), whatIsAmiss().empty())
            return;
    }
    ADD_FAILURE() << "There is no way back: " << whatIsAmiss() << ", among " << testing::PrintToString(shownTexts());
    saveScreen(fmt::format("stuck-{}", seed));
}

void EnduranceTest::checkMainScreen()
{
    const std::size_t objects = descendants(stage()).size();
    mostObjects_ = std::max(mostObjects_, objects);
    EXPECT_LE(objects, MAX_OBJECTS);
    EXPECT_EQ(machine.cameras().inUse, 0);
    EXPECT_FALSE(stage().pointerHidden);
    EXPECT_GT(machine.mixer().transform().volume, 0);

    // The next lifestyle, from the last round to the first, because the active one may not take
    // clicks. With three of them, 2 leads to 0.
    const std::size_t index = (static_cast<std::size_t>(LifeStyleState::activeIndex) + 1) % LIFESTYLES.size();
    pickLifestyle(index);
    wait(1);
    EXPECT_EQ(preset(), LIFESTYLES[index].key);
}

void EnduranceTest::checkErrors()
{
    for (const std::string& error : takeErrors())
        EXPECT_TRUE(world.explains(error)) << "Nothing provoked this: " << error;
}

void EnduranceTest::reload()
{
    restart();
    launch();
}

// Without a place nothing is clicked and the result is false, so callers can go on to their next
// choice.
bool EnduranceTest::clickAt(std::optional<Point> place)
{
    if (place)
        click(*place);
    return place.has_value();
}

std::string EnduranceTest::whatIsAmissInScene()
{
    if (!shell().active || shell().renderer->pauseEffects)
        return "the scene stands still";
    if (shell().renderer->supressEffects || !shell().cameraController->active())
        return "the scene is still posing for a snapshot";
    for (const auto& spinner : findAll<GenericPreloader>())
        if (isShown(*spinner->container))
            return "a spinner goes on turning";
    return {};
}

} // namespace glimmora
