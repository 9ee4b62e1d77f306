/*
 * Lays out a fixed picture in bands from top to bottom: text, shapes and masks, filters, and a
 * button with its marker. The constructor adds the groups in that order, each at coordinates of
 * its own. Nothing moves until the button is clicked.
 */
#include "TestScene.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/TextField.h"
#include "runtime/picture/Noise.h"
#include "runtime/tween/Tween.h"

namespace glimmora {
namespace {

constexpr Rgb RED = 0xFF0000, CYAN = 0x00E4FF, YELLOW = 0xFFEA00, GREY = 0x303030;

// The label ignores the mouse, so that it does not take clicks meant for what lies under it. Auto
// size fits the field to its text, and callers may use its width and height to place it.
std::shared_ptr<TextField> addLabel(Sprite& parent, Point at, std::string_view html, const TextFormat& format)
{
    auto field = parent.add<TextField>();
    field->mouseEnabled = false;
    field->setAutoSize(AutoSize::Left);
    field->setDefaultTextFormat(format);
    field->setHtmlText(html);
    field->setPosition(at.x, at.y);
    return field;
}

// Squares whose column and row add up to an odd number are cyan, the others clear. With squares of
// 30, pixel (45, 10) is in column 1, row 0, and so cyan. `square` must not be 0.
std::shared_ptr<Picture> chequers(int side, int square)
{
    auto picture = std::make_shared<Picture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture->setPixel(x, y, (x / square + y / square) % 2 ? Picture::OPAQUE | CYAN : Picture::CLEAR);
    return picture;
}

} // namespace

TestScene::TestScene()
{
    addText();
    addShapes();
    addMasks();
    addFilters();
    addButton();
}

void TestScene::addText()
{
    addLabel(*this, {20, 14}, "AVATAR <font color='#00E4FF'>WAVE</font> &amp; Écho", {.size = 30, .color = WHITE});
    addLabel(*this, {20, 58}, "FEEL THE MUSIC LIKE NEVER BEFORE", {.size = 12, .color = WHITE, .letterSpacing = 1});
    addLabel(*this, {20, 78}, "Bold, and bolder",
             {.font = std::string(Font::MEDIUM), .size = 13, .color = YELLOW, .bold = true});

    const auto paragraph =
        addLabel(*this, {420, 16}, "Line the two dots up with your eyes, then go on.<br>Jump, quickly!",
                 {.size = 16, .color = WHITE, .align = TextAlign::Center, .leading = 3});
    paragraph->backgroundColor = GREY;
    // Wrapping makes the width set next a limit for the lines, instead of one that follows the
    // text.
    paragraph->setWordWrap(true);
    paragraph->setWidth(200);
}

void TestScene::addShapes()
{
    // The half-transparent circle spans x 50 to 100 and the red rectangle ends at 70, so the
    // overlap shows blending. The polygon's last point is a notch, which makes it concave.
    graphics()
        .fillRect({20, 120, 50, 60}, RED)
        .fillCircle({75, 150}, 25, WHITE, 0.5)
        .fillRoundRect({115, 120, 60, 60}, 12, CYAN)
        .fillPolygon({{190, 180}, {220, 120}, {250, 180}, {220, 160}}, YELLOW)
        .strokeLine({{265, 178}, {280, 124}, {295, 170}, {310, 130}}, 3, WHITE)
        .strokeLine({{20, 195}, {620, 195}}, 1, WHITE, 0.5);

    const auto crisp = add<Bitmap>(chequers(6, 1), 0.125);
    // Without smoothing the single-pixel squares keep hard edges when enlarged.
    crisp->smoothing = false;
    crisp->setPosition(325, 126);

    const auto turned = add<Bitmap>(chequers(240, 30), 6);
    turned->setRotation(30);
    turned->setPosition(410, 122);
}

void TestScene::addMasks()
{
    const auto ring = add<Sprite>();
    ring->setPosition(495, 150);
    // The black disc covers all but the outer 6 units of the red one.
    ring->graphics().fillCircle({}, 28, RED).fillCircle({}, 22, BLACK);
    const auto pie = ring->add<Shape>();
    // As a child of the ring the mask shares its origin. Its outer corners and edges lie at least
    // 40 from the centre, beyond the radius of 28, so only the two edges that meet at the centre
    // cut the ring.
    pie->graphics().fillPolygon({{0, 0}, {0, -40}, {40, -40}, {40, 40}, {-40, 40}, {-40, 20}}, WHITE);
    ring->setMask(pie);

    // This mask is not added to the scene, and its circle is given in the scene's coordinates:
    // (580, 150) is the middle of the 80 by 80 noise placed at (540, 110).
    const auto porthole = make<Shape>();
    porthole->graphics().fillCircle({580, 150}, 30, WHITE);
    const auto noise = add<Bitmap>(std::make_shared<Picture>(fractalNoise(80, 80, 20, 20, 3, 1)));
    noise->setPosition(540, 110);
    noise->setMask(porthole);
}

void TestScene::addFilters()
{
    const auto map = std::make_shared<Picture>(fractalNoise(120, 120, 30, 30, 2, 7));
    const DisplacementMapFilter displacement{map, {}, Channel::Blue, Channel::Red, 30, 30};
    // Each inner list belongs to one sample. The last one combines blurs with the same
    // displacement used twice.
    const std::vector<std::vector<Filter>> samples{
        {BlurFilter{8, 8, 2}},
        {GlowFilter{RED, 1, 20, 20, 2}},
        {ColorMatrixFilter{ColorMatrix::colorize(YELLOW)}},
        {displacement},
        {BlurFilter{10, 10}, displacement, displacement, BlurFilter{10, 10}},
    };

    double x = 30;
    for (const auto& filters : samples) {
        const auto sample = add<Sprite>();
        // The exchange returns the old x and moves it on, so samples start at 30, 152, 274, 396
        // and 518. The last rectangle ends at 608, within the width of 640.
        sample->setPosition(std::exchange(x, x + 122), 230);
        sample->graphics().fillRect({0, 0, 90, 26}, CYAN);
        addLabel(*sample, {0, 34}, "FILTER", {.size = 28, .color = WHITE});
        // Set on the parent, the filters treat the rectangle and its label as one picture.
        sample->setFilters(filters);
    }
}

void TestScene::addButton()
{
    const auto button = add<Sprite>();
    // A radius of half the height makes the ends half circles.
    button->graphics().fillRoundRect(BUTTON, BUTTON.height / 2, GREY);
    const auto label = addLabel(*button, {}, "SLIDE", {.size = 18, .color = WHITE, .letterSpacing = 2});
    // The label has already taken the size of its text, so half of that is subtracted from the
    // button's centre (80, 360).
    label->setPosition(BUTTON.centre().x - label->width() / 2, BUTTON.centre().y - label->height() / 2);

    // The scene holds the marker as its child. A shared pointer in the button's handler would keep
    // the marker alive as long as that handler.
    Shape* marker = add<Shape>().get();
    marker->graphics().fillCircle({}, 14, MARKER_COLOUR);
    marker->setPosition(MARKER_START.x, MARKER_START.y);
    // Start and end share y 360, so moving x is enough.
    button->on(MouseEvent::CLICK, marker, [marker] { tween(*marker, SLIDE_SECONDS).x(MARKER_END.x); });
}

} // namespace glimmora
