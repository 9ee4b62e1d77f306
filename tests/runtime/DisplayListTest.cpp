/*
 * Checks how the display list measures, announces and finds its objects, and how pointer input
 * reaches them. Sprites are given invisible hit areas, the fixture moves, drags or clicks the
 * pointer, and an event log or a direct target lookup tells what was reached. The fixture is
 * itself an Owner, so that listeners can be tied to it.
 */
#include "runtime/display/PointerRouter.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class DisplayList : public AppTest, public Owner {
public:
    static std::shared_ptr<Sprite> box(Sprite& parent, const Rect& rect)
    {
        const auto sprite = parent.add<Sprite>();
        sprite->graphics().hitRect(rect);
        return sprite;
    }

    DisplayObject* targetAt(double x, double y) { return &pointerTargetAt(stage(), {x, y}); }
};

TEST_F(DisplayList, MeasuresThroughTransforms)
{
    const auto parent = stage().add<Sprite>();
    const auto child = box(*parent, {0, 0, 40, 10});
    child->setRotation(90);
    child->setPosition(100, 0);
    // A quarter turn takes the 40 by 10 box to x from -10 to 0 and y from 0 to 40, and the move
    // adds 100 to x. Setting the height from 40 to 80 then doubles y in the parent, so the child's
    // (40, 0) lands at (100, 80).
    EXPECT_EQ(parent->localBounds(), (Rect{90, 0, 10, 40}));
    parent->setHeight(80);
    EXPECT_EQ(child->localToGlobal({40, 0}), (Point{100, 80}));
    EXPECT_EQ(child->globalToLocal({100, 80}), (Point{40, 0}));
}

TEST_F(DisplayList, AnnouncesTheStageOnceToChildrenAddedOnTheWay)
{
    const auto parent = make<Sprite>();
    const auto child = make<Sprite>();
    const EventLog log(*child, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE);
    // The child joins a parent that is just being announced, so both the adding and the walk
    // through the children could tell it; it must hear the event once. Adding the parent to the
    // same stage again must stay silent as well.
    parent->on(Event::ADDED_TO_STAGE, this, [&] { parent->addChild(child); });
    stage().addChild(parent);
    stage().addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(log.types(), ElementsAre("addedToStage", "removedFromStage"));
    EXPECT_THROW(child->addChild(parent), std::invalid_argument);
}

TEST_F(DisplayList, FindsTheTargetByTheMouseSwitchesAndMasks)
{
    const auto under = box(stage(), {0, 0, 100, 100});
    const auto parent = stage().add<Sprite>();
    const auto child = box(*parent, {0, 0, 50, 50});
    parent->add<Shape>()->graphics().fillCircle({50, 50}, 20, WHITE);
    // The circle lies above the child here, but a Shape is no target itself: it counts as its
    // parent's area, and a sprite among the children goes first. At (68, 68) the point is inside
    // the circle's bounds but 25 units from its centre, so it misses.
    EXPECT_EQ(targetAt(45, 45), child.get());
    EXPECT_EQ(targetAt(60, 60), parent.get());
    EXPECT_EQ(targetAt(68, 68), under.get());
    EXPECT_EQ(targetAt(200, 200), &stage());

    // A disabled child lets the pointer through to what lies beneath instead of passing it to its
    // parent. With mouseChildren off, the parent takes over the area of its children, even that of
    // the disabled one.
    child->mouseEnabled = false;
    EXPECT_EQ(targetAt(10, 10), under.get());
    parent->mouseChildren = false;
    EXPECT_EQ(targetAt(10, 10), parent.get());

    const auto mask = parent->add<Shape>();
    // The triangle holds points with x / 90 + y / 30 below 1. (40, 40) is outside it; (60, 5) is
    // inside, but no content lies there, and the mask adds no area of its own.
    mask->graphics().fillPolygon({{0, 0}, {90, 0}, {0, 30}}, WHITE);
    parent->setMask(mask);
    EXPECT_EQ(targetAt(10, 10), parent.get());
    EXPECT_EQ(targetAt(40, 40), under.get());
    EXPECT_EQ(targetAt(60, 5), under.get());
}

TEST_F(DisplayList, ClicksOnlyWhatWasBothPressedAndReleased)
{
    const auto button = box(stage(), {0, 0, 50, 50});
    const EventLog log(*button, MouseEvent::CLICK);
    drag({10, 10}, {90, 90});
    drag({90, 90}, {10, 10});
    EXPECT_TRUE(log.empty());
    click(button);
    EXPECT_EQ(log.count(MouseEvent::CLICK), 1);
    EXPECT_EQ(stage().focus(), button);
}

TEST_F(DisplayList, RollsOutUnderAStillPointer)
{
    const std::function<void(Sprite&)> ways[]{
        [](Sprite& button) { button.setX(500); },
        [](Sprite& button) { button.setVisible(false); },
        [](Sprite& button) { button.mouseEnabled = false; },
        [](Sprite& button) { button.removeFromParent(); },
    };
    moveTo({10, 10});
    for (const auto& takeAway : ways) {
        const auto button = box(stage(), {0, 0, 50, 50});
        button->buttonMode = true;
        const EventLog log(*button, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT);
        // The pointer stays where it is, so a frame has to pass for the router to notice the
        // button, and another to notice that it has gone.
        step();
        EXPECT_EQ(machine.surface().cursor, Cursor::Hand);
        takeAway(*button);
        step();
        EXPECT_THAT(log.types(), ElementsAre("rollOver", "rollOut"));
        EXPECT_EQ(machine.surface().cursor, Cursor::Arrow);
    }
}

} // namespace
} // namespace glimmora
