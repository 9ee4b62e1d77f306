/*
 * Sends key and mouse events to the stage and checks what the static keyboard and mouse classes
 * make of them. Shortcuts are bound to an owner with a callback, and a string of marks records
 * which ones fired and in what order. Repeating shortcuts and mouse movement are worked out per
 * frame, so the calls to `step` between events decide the expected results.
 */
#include "foundation/input/StageKeyBoard.h"
#include "foundation/input/StageMouse.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

/// Uses two keys, and lets go of both when either is pressed.
struct Prompt : Owner {
    int answers = 0;

    Prompt()
    {
        // ENTER is bound twice to the same method, yet one press must count as one answer.
        StageKeyBoard::bindKey(Key::ENTER, {this, &Prompt::answer});
        StageKeyBoard::bindKey(Key::ENTER, {this, &Prompt::answer});
        StageKeyBoard::bindKey(Key::ESCAPE, {this, &Prompt::answer});
    }

    // Bindings are released while the key is still being handled, and another owner's binding to
    // the same key must be reached nevertheless.
    void answer()
    {
        ++answers;
        StageKeyBoard::releaseKey(this, &Prompt::answer, Key::ENTER);
        StageKeyBoard::releaseKey(this, &Prompt::answer, Key::ESCAPE);
    }
};

class InputTest : public AppTest {
protected:
    InputTest()
    {
        StageMouse::bind(stage());
        StageKeyBoard::bind(stage());
        // Binding the stage a second time must not make shortcuts fire twice.
        StageKeyBoard::bind(stage());
    }

    Callback<> note(char mark)
    {
        return {&owner, [this, mark] { fired += mark; }};
    }

    Owner owner;
    std::string fired;
};

TEST_F(InputTest, ShortcutsMatchTheirModifiersExactlyAndClaimTheKey)
{
    // Ctrl+D fires a and b in the order of binding, adding Shift fires c alone, and adding Alt
    // fires none. One release then adds a single u, although the key went down several times.
    StageKeyBoard::bindKey('D', note('a'), note('u'), {.ctrl = true});
    StageKeyBoard::bindKey('D', note('b'), {}, {.ctrl = true});
    StageKeyBoard::bindKey('D', note('c'), {}, {.ctrl = true, .shift = true});

    EXPECT_TRUE(keyDown('D', {.ctrl = true}));
    EXPECT_TRUE(keyDown('D', {.ctrl = true, .shift = true}));
    EXPECT_FALSE(keyDown('D', {.ctrl = true, .alt = true}));
    // A code above 255 neither matches the plain key nor counts as held.
    EXPECT_FALSE(keyDown(256 + 'D', {.ctrl = true}));
    EXPECT_TRUE(StageKeyBoard::areDown({'D'}));
    EXPECT_FALSE(StageKeyBoard::areDown({'D', 256 + 'D'}));
    keyUp('D');
    EXPECT_EQ(fired, "abcu");
    EXPECT_FALSE(StageKeyBoard::isDown('D'));
}

TEST_F(InputTest, ARepeatingShortcutFiresInEachFrameWhileOnlyItsKeysAreHeld)
{
    // Nothing fires on the press itself. Two frames give "ww", the five frames with Control held
    // give nothing, and the one after its release gives the third w.
    StageKeyBoard::bindKey('W', note('w'), {}, {}, true);
    keyDown('W');
    EXPECT_EQ(fired, "");
    step(2);
    keyDown(Key::CONTROL, {.ctrl = true});
    step(5);
    keyUp(Key::CONTROL);
    step();
    keyUp('W');
    step(5);
    EXPECT_EQ(fired, "www");
}

TEST_F(InputTest, AShortcutEndsWhenItIsReleasedOrItsOwnerGoes)
{
    Prompt first, second;
    EXPECT_TRUE(keyDown(Key::ENTER));
    EXPECT_EQ(first.answers, 1);
    EXPECT_EQ(second.answers, 1);

    // The discarded pointer ends this owner at once, and its bindings must go with it; the other
    // two released ESCAPE when they answered.
    make<Prompt>();
    EXPECT_FALSE(keyDown(Key::ESCAPE));
}

TEST_F(InputTest, TheMouseSumsEachFramesMovesAndTakesTwoToComeBack)
{
    moveTo({10, 10});
    EXPECT_EQ(StageMouse::stagePos(), Point());
    step();
    moveTo({50, 20});
    moveTo({30, 40});
    step();
    // The moves of a frame are added up: (40, 10) from (10, 10) to (50, 20), then (-20, 20) to
    // (30, 40), give (20, 30).
    EXPECT_EQ(StageMouse::moveSinceLastFrame(), (Point{20, 30}));
    step();
    EXPECT_EQ(StageMouse::moveSinceLastFrame(), Point());

    leave();
    moveTo({100, 100});
    // The first move after the pointer has left does not change the position; the second one does.
    EXPECT_EQ(StageMouse::stagePos(), (Point{50, 20}));
    moveTo({130, 140});
    step();
    EXPECT_EQ(StageMouse::stagePos(), (Point{130, 140}));
    // The sum still counts from the last point before leaving: (130, 140) minus (30, 40).
    EXPECT_EQ(StageMouse::moveSinceLastFrame(), (Point{100, 100}));

    press({1, 2});
    EXPECT_TRUE(StageMouse::isMouseDown());
    release({3, 4});
    EXPECT_FALSE(StageMouse::isMouseDown());
    EXPECT_EQ(StageMouse::stagePosAtLastUp() - StageMouse::stagePosAtLastDown(), (Point{2, 2}));
}

} // namespace
} // namespace glimmora
