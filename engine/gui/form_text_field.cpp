/*
 * Wraps a skin's text field and background as one input with a status. The status alone decides
 * whether the field can be typed in, selected or clicked and which background frame shows. The
 * options add two extras at construction: copying on a click, and focus when the field first
 * reaches the stage.
 */
#include "engine/gui/form_text_field.h"

#include "engine/gui/skin_pieces.h"
#include "runtime/display/stage.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

constexpr int NORMAL_FRAME = 1;
constexpr int ERROR_FRAME = 2;
constexpr int DISABLED_FRAME = 3;

}  // namespace

// The skin's own editable flag is saved before setStatus overwrites it, so ACTIVE does not open a
// field that the skin had closed.
FormTextField::FormTextField(const rt::Sprite& container, const Options& options)
    : background_(clipOf(container, "bg")), field_(textOf(container, "txt")), editable_(field_->editable()) {
    setText(options.text);
    field_->setPassword(options.type == TYPE_PASSWORD);
    setStatus(ACTIVE);

    if (options.autoSelect) {
        autoSelect_ += field_->addEventListener(rt::PointerEvent::CLICK, [this] {
            field_->selectAll();
            rt::host().shell().setClipboard(text());
        });
        // Leaving the stage ends both listeners, this one included; a field put back later no
        // longer copies on a click.
        autoSelect_ +=
            field_->addEventListener(rt::Event::REMOVED_FROM_STAGE, [this] { autoSelect_.clear(); });
    }
    if (options.focus) {
        // Focus waits until the field is on the stage. The listener then ends itself, so a later
        // showing does not take the focus again.
        firstShowing_ = field_->addEventListener(rt::Event::ADDED_TO_STAGE, [this] {
            rt::stage().setFocus(field_);
            firstShowing_.end();
        });
    }
}

void FormTextField::setStatus(std::string_view status) {
    status_ = status;
    const bool usable = status != DISABLE && status != READ_ONLY;
    // Tab reaches a field that takes no pointer, so typing has to stop too.
    field_->setEditable(editable_ && usable);
    // READ_ONLY differs from DISABLE here and in the background: it stays selectable and keeps the
    // normal frame. ERROR only changes the frame, so the player can correct the text.
    field_->setSelectable(status != DISABLE);
    field_->setPointerEnabled(usable);
    background_->gotoAndStop(status == ERROR     ? ERROR_FRAME
                             : status == DISABLE ? DISABLED_FRAME
                                                 : NORMAL_FRAME);
}

}  // namespace engine
