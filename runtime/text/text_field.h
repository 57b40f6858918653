#pragma once

#include "runtime/display/display_object.h"
#include "runtime/text/text_style.h"

namespace rt {

class TextEditor;
class TextLayout;

/// Plain text in a box whose top left corner is the field's origin. Nothing spills out of the box.
class TextField : public DisplayObject {
public:
    /// Which edge stays put while the box takes the text's size.
    enum class AutoSize { None, Left, Center, Right };

    TextField(double width, double height, TextStyle style = {});
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);
    void appendText(std::string_view text, Color color);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setTextColor(Color color);
    /// A single line sets the box's width, several lines its height.
    void setAutoSize(AutoSize autoSize);
    void setWidth(double width) override;
    void setHeight(double height) override;
    double textWidth() const;
    double textHeight() const;

    /// The first line on show and the largest that it can be, from 1.
    int scrollV() const { return scrollV_; }
    int maxScrollV() const;
    void setScrollV(int line);

    /// The player can type in it.
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    /// The player can focus it and select its text. Off for labels.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);
    bool password() const { return password_; }
    void setPassword(bool password);
    /// Tab goes through the editable fields by this number; those without one come last.
    std::optional<int> tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }
    void selectAll();
    std::string selectedText() const;

    /// The input router's side.
    void focusChanged(bool focused);
    void placeCaret(Point local, bool extendSelection);
    void press(KeyStroke stroke);
    void type(std::string_view text);

    std::shared_ptr<const Drawing> drawing() const override;
    DisplayObject* pointerTarget(Point local) override;
    Cursor cursor() const override;

protected:
    Rect contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    bool contentContains(Point local) const override { return contentBounds().contains(local); }

private:
    struct ColorRun {
        std::size_t start = 0;
        Color color;
    };

    /// Between the text and each side of the box.
    static constexpr double PADDING = 2;

    bool scrolls() const;
    const TextLayout& layout() const;
    int visibleLines() const;
    /// Where the layout's top left corner lies in the box.
    Point layoutOrigin() const;
    void textChanged();
    void caretMoved();
    void lookChanged();
    Drawing draw() const;

    TextStyle style_;
    double boxWidth_;
    double boxHeight_;
    AutoSize autoSize_ = AutoSize::None;
    bool editable_ = false;
    bool selectable_ = false;
    bool password_ = false;
    bool focused_ = false;
    bool caretShown_ = false;
    int scrollV_ = 1;
    double scrollX_ = 0;
    std::optional<int> tabIndex_;
    std::unique_ptr<TextEditor> editor_;
    std::vector<ColorRun> colorRuns_;
    Subscription blink_;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable std::shared_ptr<const Drawing> drawing_;
};

}  // namespace rt
