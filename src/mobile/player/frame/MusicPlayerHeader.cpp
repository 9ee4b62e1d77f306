/*
 * Draws the title strip with the search strip below it, and turns typing, submitting and clearing
 * into events that carry the wanted text. The field shows its placeholder as ordinary text, so
 * placeholderShown_ records which of the two it holds, and onSubmit() relies on that. Focus takes
 * the placeholder out, and leaving an empty field puts it back.
 */
#include "mobile/player/frame/MusicPlayerHeader.h"

#include "foundation/content/Content.h"
#include "mobile/player/common/MusicPlayerEvent.h"
#include "mobile/player/common/PlayerLook.h"
#include "mobile/player/frame/SearchBtn.h"
#include "mobile/player/frame/SearchField.h"
#include "runtime/text/StyledText.h"

namespace glimmora {
namespace {

constexpr double TITLE_HEIGHT = 98, SEARCH_HEIGHT = 100;
constexpr int TITLE_SIZE = 26;
/// Level with the logo, which lies over the header's right end.
constexpr double TITLE_MIDDLE = 58;
/// What the field leaves of the width.
constexpr double BESIDE_FIELD = 150;
constexpr Rgb PLACEHOLDER_GREY = 0x5C5C5C;

} // namespace

// The order of the members in the class matters here: field_ needs placeholder_ and search_ to
// exist.
MusicPlayerHeader::MusicPlayerHeader()
    : placeholder_(Content::text("mobile/musicplayer/searchplaceholder")), search_(add<Sprite>()),
      field_(search_->add<SearchField>(placeholder_)), searchBtn_(search_->add<SearchBtn>())
{
    const auto title = addChild(makeLabel("/ " + Content::text("mobile/musicplayer/chooseasong"),
                                          {.size = TITLE_SIZE, .colour = WHITE, .letterSpacing = 1}));
    placeLine(*title, PLAYER_MARGIN, TITLE_MIDDLE);

    search_->setY(TITLE_HEIGHT);
    field_->setX(PLAYER_MARGIN);
    searchBtn_->setY(roundHalfUp((SearchField::HEIGHT - searchBtn_->height()) / 2));
    showPlaceholder();

    field_->on(Event::FOCUS_IN, this, &MusicPlayerHeader::onFocusIn);
    field_->on(Event::FOCUS_OUT, this, &MusicPlayerHeader::onFocusOut);
    field_->on(Event::CHANGE, this, &MusicPlayerHeader::onTextChanged);
    field_->on(SearchField::SUBMIT, this, &MusicPlayerHeader::onSubmit);
    searchBtn_->on(MouseEvent::CLICK, this, &MusicPlayerHeader::onClear);
}

void MusicPlayerHeader::addSearch()
{
    search_->setVisible(true);
}

void MusicPlayerHeader::removeSearch()
{
    search_->setVisible(false);
}

void MusicPlayerHeader::setSearchForAnimation()
{
    field_->freeze();
}

void MusicPlayerHeader::setSearchForFunction()
{
    field_->unfreeze();
}

double MusicPlayerHeader::height() const
{
    // 98 without the search and 198 with it.
    return TITLE_HEIGHT + (search_->visible() ? SEARCH_HEIGHT : 0);
}

void MusicPlayerHeader::resize(int width, int)
{
    graphics().clear().fillRect({0, 0, static_cast<double>(width), height()}, BLACK);
    // The 150 include the left margin: on a width of 720 the field is 570 wide and runs from 28 to
    // 598.
    field_->setWidth(width - BESIDE_FIELD);
    searchBtn_->setX(width - searchBtn_->width() - PLAYER_MARGIN);
}

void MusicPlayerHeader::showPlaceholder()
{
    placeholderShown_ = true;
    field_->setText(placeholder_, PLACEHOLDER_GREY);
    searchBtn_->animateOut();
}

void MusicPlayerHeader::onFocusIn()
{
    if (field_->text() == placeholder_) {
        placeholderShown_ = false;
        field_->setText("", WHITE);
    }
}

void MusicPlayerHeader::onFocusOut()
{
    if (field_->text().empty())
        showPlaceholder();
}

void MusicPlayerHeader::onTextChanged()
{
    placeholderShown_ = false;
    const std::string text = field_->text();
    if (fromPlainText(text).size() == 1)
        searchBtn_->animateIn();
    // An emptied field passes this test, so deleting the last letter brings the popular tracks
    // back.
    if (text != placeholder_)
        emit(MusicPlayerSearchEvent::SEARCH_REQUESTED, text);
}

// Sends the field's text again even if it has not changed, which makes the player restart its
// delay and repeat the search.
void MusicPlayerHeader::onSubmit()
{
    // The placeholder that a tap on the button has put back is nothing to search for.
    emit(MusicPlayerSearchEvent::SEARCH_REQUESTED, placeholderShown_ ? std::string() : field_->text());
}

void MusicPlayerHeader::onClear()
{
    showPlaceholder();
    // Sent without a text, which asks for the popular tracks.
    emit(MusicPlayerSearchEvent::SEARCH_REQUESTED);
}

} // namespace glimmora
