#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextLayout.h"

namespace glimmora {

class Graphics;

/// Text on the display list, sharp at any scale. Capitals sit in the middle of an auto-sized field's height.
/// An editable field sends Event::CHANGE when the user has changed its text.
class TextField : public DisplayObject {
public:
    /// The room between the field's edges and its text.
    static constexpr double GUTTER = 2;

    TextField();

    bool mouseEnabled = true;
    /// Whether the user can select and copy its text.
    bool selectable = true;
    /// Whether the user can type in it. Typing keys then rise no further; Enter, Tab, Escape and shortcuts do.
    bool editable = false;
    /// Whether the user can enter line breaks.
    bool multiline = false;
    std::optional<Rgb> backgroundColor;

    std::string text() const { return toPlainText(text_); }
    void setText(std::string_view text);
    /// See fromMarkup for what is understood.
    void setHtmlText(std::string_view html);

    /// The format of all of its text, present and future.
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format);
    Rgb textColor() const { return format_.color; }
    void setTextColor(Rgb colour);

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    /// A wrapping field keeps its width, and is auto-sized in height only.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    /// These size the field's box, 100 × 100 at first, and do not scale the text. What lies outside it is cut off.
    void setWidth(double width) override;
    void setHeight(double height) override;

    double textWidth() const { return layout_.width(); }
    double textHeight() const { return layout_.height(); }
    std::size_t numLines() const { return layout_.lineCount(); }

    /// Indices count characters. The selection shows while the field has the focus.
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, text_.size()); }
    std::string selectedText() const;

    Rect localBounds() const override { return box_; }
    void paint(Painter& painter) const override;
    bool takesPointer() const override { return mouseEnabled; }
    Cursor cursor() const override { return selectable || editable ? Cursor::Text : Cursor::Arrow; }

private:
    void setContent(StyledText text);
    void layOut();
    /// Where the text's corner lies in the field.
    Point textOrigin() const { return {GUTTER - scroll_, GUTTER}; }
    void paintText(Painter& painter) const;

    // The user's side of it, in TextFieldInput.cpp.
    void listen();
    void onPress(const MouseEvent& event);
    void onKeyDown(KeyboardEvent& event);
    bool useShortcut(unsigned key);
    bool useEditingKey(unsigned key);
    void type(std::string_view text);
    void edited();
    void moveCaretTo(Point stagePosition, bool extend);
    void followCaret();
    bool hasFocus() const;
    Graphics selectionMarks() const;

    StyledText text_;
    TextFormat format_;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    Point givenSize_{100, 100};
    Rect box_;
    double scroll_ = 0;
    TextLayout layout_;
    TextEditor editor_{text_};
    double caretMovedAt_ = 0; ///< in seconds
    mutable std::shared_ptr<const Picture> picture_;
    mutable double pictureScale_ = 0;
};

} // namespace glimmora
