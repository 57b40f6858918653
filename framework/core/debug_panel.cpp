/*
 * Builds a console the size of the stage that writes each kind of framework message in its own
 * colour. Only the inner console joins the stage; the panel itself holds the subscriptions and
 * must stay alive for messages and the Escape key to be handled.
 */
#include "framework/core/debug_panel.h"

#include "framework/core/message_kinds.h"
#include "framework/framework.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"

namespace framework {

VerimondFrameworkDebugPanel::VerimondFrameworkDebugPanel() : console_(std::make_shared<rt::Sprite>()) {
    rt::Stage& stage = *VerimondFramework::stage();
    const rt::TextStyle style{.font = {12},
                              .color = {0xFFFFFF},
                              .multiline = true,
                              .shrinkToFit = false,
                              .background = rt::Color{0x000000}};
    field_ = std::make_shared<rt::TextField>(stage.stageWidth(), stage.stageHeight(), style);
    field_->setSelectable(true);
    field_->setEditable(true);
    console_->setName("debug_console");
    // Messages are appended while it is hidden too, so opening it later shows what came before.
    console_->setVisible(false);
    console_->addChild(field_);
    stage.addChild(console_);

    for (const MessageKind& kind : MESSAGE_KINDS) {
        const auto append = [this, &kind](const VerimondFrameworkEvent& event) {
            field_->appendText(kind.line(event) + "\n\n", {kind.color});
            // Comes after the append, so that the furthest scroll position takes in the new line.
            field_->setScrollV(field_->maxScrollV());
            if (kind.urgent) console_->setVisible(true);
        };
        subscriptions_ += VerimondFramework::addEventListener(kind.type, append, 0);
    }
    subscriptions_ +=
        stage.addEventListener<rt::KeyEvent>(rt::KeyEvent::DOWN, [this](const rt::KeyEvent& event) {
            if (event.stroke.key == rt::Key::Escape) console_->setVisible(!console_->visible());
        });
}

}  // namespace framework
