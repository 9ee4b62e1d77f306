/*
 * Acts as a user without any plan. Each act rolls for one habit by its share, carries it out and
 * lets a random number of frames pass. Clicks, drags and fumbles mostly start at a control that
 * can be reached, found by searching the display tree; the others go through keys, window, page or
 * foreground. Deeds are noted in a short diary, of which the oldest entries drop out, so that a
 * failed run can show what led up to it.
 */
#include "endurance/RandomUser.h"

#include "endurance/Reach.h"
#include "runtime/display/PointerRouter.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <cmath>

namespace glimmora {
namespace {

constexpr std::size_t DIARY_LENGTH = 40;
constexpr Modifiers CTRL{.ctrl = true}, CTRL_SHIFT{.ctrl = true, .shift = true};

struct Chord {
    unsigned code;
    Modifiers modifiers;
};

// Tab and Enter are listed twice, which gives each of them 2 chances in 20.
constexpr Chord CHORDS[]{
    {Key::TAB},        {Key::TAB},       {Key::ENTER},  {Key::ENTER}, {Key::ESCAPE}, {Key::BACKSPACE},
    {Key::LEFT},       {Key::DOWN},      {Key::DELETE}, {Key::HOME},  {'F'},         {'R'},
    {'N', CTRL},       {'L', CTRL},      {'D', CTRL},   {'S', CTRL},  {'A', CTRL},   {'D', CTRL_SHIFT},
    {'C', CTRL_SHIFT}, {'V', CTRL_SHIFT}};

// Goes by the object's actual type, not the declared one, so that kinds of control can be told
// apart.
std::string className(const DisplayObject& object)
{
    return boost::core::demangle(typeid(object).name());
}

} // namespace

void RandomUser::act()
{
    struct Habit {
        std::size_t share; ///< of a thousand
        void (RandomUser::*deed)();
    };
    // The shares must add up to 1000, or some rolls would lead to no deed.
    static constexpr Habit HABITS[]{
        {600, &RandomUser::click},       {110, &RandomUser::drag},      {100, &RandomUser::fumble},
        {70, &RandomUser::pressKey},     {35, &RandomUser::type},       {30, &RandomUser::resize},
        {30, &RandomUser::callFromPage}, {24, &RandomUser::switchAway}, {1, &RandomUser::clickWhileDrawing}};
    std::size_t roll = dice_.below(1000);
    // Takes off each share in turn: a roll of 720 leaves 120 after click and 10 after drag, which
    // is below 100, so the user fumbles.
    for (const Habit& habit : HABITS) {
        if (roll < habit.share) {
            (this->*habit.deed)();
            break;
        }
        roll -= habit.share;
    }
    pause();
}

std::string RandomUser::diary() const
{
    return fmt::to_string(fmt::join(diary_, "\n"));
}

void RandomUser::click()
{
    // A snapshot needs a context, so that without one no save or post would ever succeed.
    if (findText("POST") && dice_.oneIn(onPhone_ ? 15 : 3))
        return clickWhileDrawing();
    const Point point = aim();
    app_.click(point);
    if (dice_.oneIn(8)) {
        note("clicks again");
        // With 0 frames both clicks fall into the same frame. The second goes to the same place,
        // whatever the first has put there.
        app_.step(dice_.oneOf({0, 1, 8, 20}));
        app_.click(point);
    }
}

/// Drawing takes far longer than all the rest, so the context lasts a few frames, and has few pixels.
void RandomUser::clickWhileDrawing()
{
    constexpr double DENSITY = 0.25;
    constexpr int FRAMES_BEFORE_PHONE_SNAPSHOT = 58;
    // On the phone the snapshot comes well after the click, so most of that wait passes before
    // there is a context, and only a few frames have to be drawn.
    if (onPhone_) {
        app_.click(aim());
        app_.step(FRAMES_BEFORE_PHONE_SNAPSHOT);
    }
    note("gains a context");
    // The stage keeps its size while the density falls: 1280 by 720 is drawn as 320 by 180.
    app_.resize(toInt(app_.stage().stageWidth()), toInt(app_.stage().stageHeight()), DENSITY);
    app_.useGl();
    app_.click(aim());
    app_.step(onPhone_ ? 4 : 2);
    if (dice_.oneIn(4)) {
        resize();
        app_.step();
    }
    note("loses the context");
    // Reached on every path once the context is gained, or all later frames would be drawn too.
    app_.loseContext();
}

void RandomUser::drag()
{
    const Point from = aim(), to = anywhere();
    note(fmt::format("drags to {:.0f}, {:.0f}", to.x, to.y));
    app_.drag(from, to, dice_.oneOf({1, 3, 10}));
}

/// Any one report of the pointer, whatever came before it.
void RandomUser::fumble()
{
    using Action = PointerInput::Action;
    const Point point = aim();
    const Action action = dice_.oneOf(
        {Action::Move, Action::Move, Action::Down, Action::Up, Action::Cancel, Action::Leave, Action::Wheel});
    note(fmt::format("only pointer action {}", static_cast<int>(action)));
    // The last value is passed with every action, though it is a wheel that it suits.
    app_.application().onPointer({action, point.x, point.y, onPhone_, dice_.between(-30, 30)});
    if (action == Action::Cancel)
        app_.pinch(dice_.oneOf({0.0, 1e-9, 0.8, 1.3, 1e9}));
}

void RandomUser::pressKey()
{
    // One time in five any code from 0 to 255, without modifiers.
    const Chord chord = dice_.oneIn(5) ? Chord{static_cast<unsigned>(dice_.below(256))} : dice_.among(CHORDS);
    note(fmt::format("key {}, ctrl {}, shift {}", chord.code, chord.modifiers.ctrl, chord.modifiers.shift));
    app_.keyDown(chord.code, chord.modifiers);
    app_.step(dice_.oneOf({0, 1, 10}));
    // One time in ten the key is not let go, as when the window loses a release.
    if (!dice_.oneIn(10))
        app_.keyUp(chord.code, chord.modifiers);
}

void RandomUser::type()
{
    // Includes nothing at all, characters of several bytes, markup, and bytes that are not valid
    // UTF-8.
    const std::string text = dice_.oneOf({"a", "night", "", " ", "é♫😀", "<&\"]]>", "\xff\xc0", "KINDRO", "SEARCH"});
    note("types " + text);
    // A visible input of the page gets the text through its handlers, focus first and then the
    // change. Otherwise the text is typed into the program itself.
    ScriptedTextInput* input = app_.machine.page ? app_.machine.page->textInput : nullptr;
    if (!input || !input->look.visible)
        return app_.type(text);
    // A copy, so that a handler that replaces the input's handlers does not destroy the one being
    // run.
    const NativeTextInput::Handlers handlers = input->handlers;
    handlers.onFocus(true);
    handlers.onChange(input->text = text);
    if (dice_.oneIn(2))
        handlers.onKeyUp(Key::ENTER);
    if (dice_.oneIn(2))
        handlers.onFocus(false);
}

void RandomUser::resize()
{
    // Mostly of a size at which there is something to click.
    const bool odd = dice_.oneIn(4);
    const int width = odd ? dice_.oneOf({2, 40, 300, 1400}) : dice_.oneOf({640, 800, 1001, 1280});
    const int height = odd ? dice_.oneOf({2, 40, 300, 1400}) : dice_.oneOf({600, 720, 961});
    note(fmt::format("resizes to {} by {}", width, height));
    // A phone's sides are kept within four to one: 2 by 1400 becomes 350 by 1400. The note above
    // tells the size as rolled.
    if (onPhone_)
        app_.usePhone(std::max(width, height / 4), std::max(height, width / 4));
    else
        app_.resize(width, height, dice_.oneOf({1.0, 1.0, 0.5, 1.25}));
}

void RandomUser::switchAway()
{
    const bool foreground = dice_.oneIn(2);
    note(foreground ? "comes back" : "goes away");
    app_.setForeground(foreground);
    app_.machine.surface().fullScreenWanted = false;
}

void RandomUser::callFromPage()
{
    auto& page = app_.machine.page;
    if (!page || page->callbacks.empty())
        return;
    // A copy of the name, which stays valid even if the call changes the callbacks.
    const std::string name = dice_.among(page->callbacks).first;
    // A page's script may pass anything, or nothing.
    if (dice_.oneIn(5)) {
        const ScriptValue odd = dice_.oneOf<ScriptValue>({{}, true, std::string("2"), std::nan(""), -1e300});
        note(fmt::format("the page calls {} with an odd value of kind {}", name, odd.index()));
        return page->invoke(name, dice_.oneIn(3) ? std::vector<ScriptValue>{} : std::vector{odd, odd});
    }
    const double number = dice_.oneOf({1.0, 2.0, 3.0, 4.0, 0.0, 2.5});
    note(fmt::format("the page calls {}({})", name, number));
    page->invoke(name, {number});
}

void RandomUser::pause()
{
    // One pause in 40 is long enough for slow things to finish. With 0 frames the next deed
    // follows in the same frame.
    app_.step(dice_.oneIn(40) ? 500 : dice_.oneOf({0, 1, 3, 10, 20, 30, 60, 120}));
}

Point RandomUser::aim()
{
    // One time in ten any place will do, and also when no control can be reached. The note names
    // what really lies at the point, which is what matters when reading the diary.
    const std::optional<Point> control = dice_.oneIn(10) ? std::nullopt : chooseControl();
    const Point point = control ? *control : anywhere();
    note(fmt::format("aims at {:.0f}, {:.0f}: {}", point.x, point.y, className(pointerTargetAt(app_.stage(), point))));
    return point;
}

/// Chooses a kind of control first, or the long lists would take most of the clicks. Half of the time it is the kind
/// that has been tried least, which leads to the screens that lie deep.
std::optional<Point> RandomUser::chooseControl()
{
    // The parent's class is part of the key, so the same button in two places counts as two kinds.
    // The map is sorted by name, which keeps the order steady for a seed.
    std::map<std::string, std::vector<std::shared_ptr<DisplayObject>>> kinds;
    for (const auto& object : descendants(app_.stage()))
        if (object->parent() && isShown(*object) && isControl(*object))
            kinds[className(*object) + className(*object->parent())].push_back(object);

    const bool curious = dice_.oneIn(2);
    // A kind not met before starts at 0 tries, and so comes ahead of those already tried. Among
    // equals the first by name wins.
    const auto lessTried = [this](const auto& a, const auto& b) { return tries_[a.first] < tries_[b.first]; };
    while (!kinds.empty()) {
        const auto kind =
            curious ? std::min_element(kinds.begin(), kinds.end(), lessTried) : kinds.find(dice_.among(kinds).first);
        auto& controls = kind->second;
        // A random control is swapped to the end, where it is cheap to remove if it proves out of
        // reach. None is tested twice, so the search ends.
        std::swap(controls[dice_.below(controls.size())], controls.back());
        if (const auto point = reach(*controls.back())) {
            // Counted only when a point was found, so a kind that is covered for now keeps its
            // place among the least tried.
            ++tries_[kind->first];
            return point;
        }
        controls.pop_back();
        // An emptied kind must go, or a later turn would call below(0) and divide by zero.
        if (controls.empty())
            kinds.erase(kind);
    }
    return {};
}

Point RandomUser::anywhere()
{
    // Lets some points fall up to 30 outside each edge of the stage.
    constexpr double BEYOND = 30;
    return {dice_.between(-BEYOND, app_.stage().stageWidth() + BEYOND),
            dice_.between(-BEYOND, app_.stage().stageHeight() + BEYOND)};
}

void RandomUser::note(const std::string& deed)
{
    diary_.push_back(fmt::format("{:9.2f} s  {}", app_.machine.system().elapsedMilliseconds / 1000, deed));
    if (diary_.size() > DIARY_LENGTH)
        diary_.pop_front();
}

} // namespace glimmora
