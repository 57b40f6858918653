#include "framework/core/model/variables/variable.h"

#include <cmath>

#include "framework/framework.h"
#include "framework/ini_params.h"
#include "framework/messages.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/data/packed_object.h"
#include "runtime/platform/host.h"

namespace framework {
namespace {

constexpr const char* ENTRY_PREFIX = "so_value_name";
constexpr const char* VALUE_PREFIX = "value";
constexpr const char* CHECK_PREFIX = "hash";

std::string digest(const std::string& text) {
    return rt::md5Hex(text + rt::host().facts().serverString);
}

std::string entryKey(const std::string& name) {
    return rt::installed() ? ENTRY_PREFIX + name : digest(ENTRY_PREFIX + name);
}

}  // namespace

rt::Store& deviceStore() {
    const VerimondFrameworkIniParams* params = VerimondFramework::ini_params();
    return rt::Store::open(params ? params->name().value_or("") : "");
}

VerimondFrameworkVariable::VerimondFrameworkVariable(
    std::shared_ptr<const VerimondFrameworkVariableStructure> declaration)
    : declaration_(std::move(declaration)),
      name_(declaration_->name()),
      kind_(std::isnan(rt::textToNumber(declaration_->ini_value())) ? STRING : NUMBER) {
    if (declaration_->shared()) {
        // Digests are dear in a browser: the keys are formed once.
        entryKey_ = entryKey(name_);
        if (!rt::installed()) keys_ = {digest(VALUE_PREFIX + name_), digest(CHECK_PREFIX + name_)};
    }
    if (!declaration_->shared() || !restore()) {
        refresh();
    } else {
        // A restored value is checked by reading it.
        value();
    }
    made_ = true;
}

rt::Value VerimondFrameworkVariable::value() {
    if (!rt::installed() && !matchesCheck(value_.toString())) refresh();
    return value_;
}

void VerimondFrameworkVariable::setValue(rt::Value value) {
    value_ = value;
    if (!rt::installed()) {
        const std::string text = value.toString();
        if (matched_.text != text) matched_ = {text, digest(text)};
        check_ = matched_.check;
    }
    if (declaration_->shared()) save();
    if (value.looselyEquals(announced_)) return;

    announced_ = value;
    VerimondFrameworkVariableEvent event(VerimondFrameworkVariableEvent::ON_CHANGE);
    event.name = name_;
    event.value = std::move(value);
    dispatchEvent(event);
}

bool VerimondFrameworkVariable::matchesCheck(const std::string& text) {
    if (matched_.text == text && matched_.check == check_) return true;
    if (digest(text) != check_) return false;
    matched_ = {text, check_};
    return true;
}

void VerimondFrameworkVariable::refresh() {
    const std::string initial = declaration_->ini_value();
    setValue(initial.empty() ? rt::Value(0) : initial);
}

std::string VerimondFrameworkVariable::cryptObj(const rt::Value& object) {
    return rt::cryptObj(object);
}

rt::Value VerimondFrameworkVariable::uncryptObj(std::string_view text) {
    try {
        return rt::uncryptObj(text);
    } catch (const rt::Error&) {
        return rt::Map();
    }
}

void VerimondFrameworkVariable::calculate(double result) {
    if (kind_ == NUMBER) setValue(result);
}

bool VerimondFrameworkVariable::restore() {
    const rt::Value entry = deviceStore().get(entryKey_);
    if (entry.isNullish()) return false;
    if (rt::installed()) {
        value_ = entry;
    } else {
        const rt::Value record = uncryptObj(entry.toString());
        value_ = record[keys_.value];
        check_ = record[keys_.check].toString();
    }
    return true;
}

void VerimondFrameworkVariable::save() {
    rt::Store& store = deviceStore();
    store.set(entryKey_,
              rt::installed() ? value_ : cryptObj(rt::Map{{keys_.value, value_}, {keys_.check, check_}}));
    // The initial value of a variable that is being made may wait for the store's own flush: a run that ends
    // before it starts from the same value. A boot of many shared variables is thus written once.
    if (!made_) return;
    // One action often writes several variables that belong together, such as the ticks of a choice.
    store.flushThisTurn([name = name_] {
        reportWarning(Message::Verbatim, {"Variable '" + name + "' could not be saved on the device."});
    });
}

}  // namespace framework
