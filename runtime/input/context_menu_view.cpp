/*
 * Lays out a context menu once, in the constructor, from top to bottom, and then only moves a
 * highlight. Enabled entries leave behind a row with its area and action; `pointAt` looks up the
 * row under the pointer, and `chosenAction` hands out that row's action. Layout is in the menu's
 * own units, and the scale and position set at the end take it to device pixels.
 */
#include "runtime/input/context_menu_view.h"

#include <algorithm>

#include "runtime/platform/host.h"
#include "runtime/text/text_field.h"

namespace rt {
namespace {

constexpr double ROW_HEIGHT = 28;
constexpr double SEPARATOR_HEIGHT = 9;
constexpr double MARGIN = 6;
constexpr double TEXT_INSET = 10;
constexpr double RADIUS = 10;
constexpr Font FONT{13, true};
constexpr Color BORDER{0x7A4A2B};
constexpr Color PAPER{0xFFF4DC};
constexpr Color RULE{0xE3C999};
constexpr Color HIGHLIGHT{0xF8D98F};
constexpr Color INK{0x4A2F1D};
constexpr Color FADED_INK{0x9C8266};

}  // namespace

ContextMenuView::ContextMenuView(const std::vector<ContextMenuItem>& items, Point corner,
                                 const Viewport& viewport) {
    double textWidth = 0;
    for (const auto& item : items)
        textWidth = std::max(textWidth, host().graphics().measureText(item.caption, FONT));
    // The label starts one inset into the row and is one inset narrower than it, so a caption 100
    // wide gets a row of 130 and a field of 120.
    const double rowWidth = textWidth + 3 * TEXT_INSET;

    const auto panel = std::make_shared<Shape>();
    const auto rules = std::make_shared<Shape>();
    // Children added later lie on top, so the highlight covers the paper but not the labels, which
    // follow below.
    for (const auto& layer : {panel, rules, highlight_}) addChild(layer);
    double y = MARGIN;
    for (const auto& item : items) {
        if (item.separatorBefore) {
            rules->fill(Path::rectangle({2 * MARGIN, y + 4, rowWidth - 2 * MARGIN, 1}), RULE);
            y += SEPARATOR_HEIGHT;
        }
        const auto label =
            std::make_shared<TextField>(rowWidth - TEXT_INSET, ROW_HEIGHT,
                                        TextStyle{.font = FONT, .color = item.enabled ? INK : FADED_INK});
        label->setText(item.caption);
        label->setPosition(MARGIN + TEXT_INSET, y);
        addChild(label);
        // A disabled entry takes up space but gets no row, so it can be neither highlighted nor
        // chosen. `pointed_` points into `rows_`, which must therefore not change after
        // construction.
        if (item.enabled) rows_.push_back({{MARGIN, y, rowWidth, ROW_HEIGHT}, item.onSelect});
        y += ROW_HEIGHT;
    }
    const Rect frame{0, 0, rowWidth + 2 * MARGIN, y + MARGIN};
    panel->fill(Path::roundedRectangle(frame.translated({1, 3}), RADIUS, RADIUS), Color{0, 0.25});
    panel->fill(Path::roundedRectangle(frame, RADIUS, RADIUS), BORDER);
    panel->fill(Path::roundedRectangle(frame.inflated(-2), RADIUS - 2, RADIUS - 2), PAPER);

    // The menu shrinks below the screen's density only if it would not fit: a 200 by 600 frame in
    // an 800 by 900 viewport of density 2 gets min(2, 4, 1.5) = 1.5.
    setScale(std::min({viewport.density, viewport.width / frame.width, viewport.height / frame.height}));
    // The outer max wins, so the top left corner stays visible in any case. A menu 300 wide opened
    // at 700 of 800 moves to 500.
    setPosition(std::max(0.0, std::min(corner.x, viewport.width - width())),
                std::max(0.0, std::min(corner.y, viewport.height - height())));
}

void ContextMenuView::pointAt(Point device) {
    const Point local = globalToLocal(device);
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.area.contains(local); });
    const Row* row = found == rows_.end() ? nullptr : &*found;
    if (row == pointed_) return;
    pointed_ = row;
    highlight_->clear();
    if (row) highlight_->fill(Path::roundedRectangle(row->area, MARGIN, MARGIN), HIGHLIGHT);
}

std::function<void()> ContextMenuView::chosenAction() const {
    // The action is returned by value, so it can still run once the menu is gone.
    return pointed_ ? pointed_->action : nullptr;
}

}  // namespace rt
