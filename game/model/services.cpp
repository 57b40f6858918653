/*
 * Free functions through which the screens reach the framework's variables, graphics, sounds and
 * messages. Reading and writing a variable share one lookup that reports an undeclared name, and
 * the caller then carries on: a read gives 0, a write does nothing.
 */
#include "game/model/services.h"

#include "framework/core/depositary/depositary.h"
#include "framework/core/model/media/sound.h"
#include "framework/core/model/variables/variable_store.h"
#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/text/text_field.h"

namespace game {
namespace {

// Null when the variable is undeclared, so both callers test the result. The error has been
// reported by then.
framework::VerimondFrameworkVariable* findVariable(const std::string& name) {
    auto* variable = framework::VerimondFramework::variables()->getVariableByName(name);
    if (!variable) reportError("The configuration declares no variable '" + name + "'.");
    return variable;
}

}  // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

double numberOf(const std::string& variable) {
    auto* found = findVariable(variable);
    return found ? found->value().toNumber() : 0;
}

// Builds on `numberOf`, so an undeclared variable is reported here too and gives 0.
int wholeNumberOf(const std::string& variable) {
    return rt::Value(numberOf(variable)).toInt();
}

// Never declares a variable: a value for an unknown name is dropped after the report.
void setVariable(const std::string& variable, double value) {
    if (auto* found = findVariable(variable)) found->setValue(value);
}

std::shared_ptr<rt::MovieClip> createGraphic(std::string_view symbol) {
    return framework::VerimondFramework::depositary()->getGraphic(symbol);
}

void playSound(const std::string& sound) {
    framework::VerimondFrameworkSound::instance().play(sound);
}

void reportError(const std::string& text) {
    framework::reportError(framework::Message::Verbatim, {text});
}

std::shared_ptr<rt::Sprite> containerOf(rt::Sprite& view) {
    auto container = view.getChildByName<rt::Sprite>("container");
    if (!container) {
        container = std::make_shared<rt::Sprite>();
        view.addChild(container);
    }
    return container;
}

// The number becomes text through `rt::Value`, not through the C++ library's formatting.
void showNumber(const rt::Sprite& view, std::string_view field, double number) {
    if (const auto text = view.getChildByName<rt::TextField>(field))
        text->setText(rt::Value(number).toString());
}

}  // namespace game
