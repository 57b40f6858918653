#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/structure/variables.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/store/store.h"

namespace framework {

/// One of the game's variables. It raises `VerimondFrameworkVariableEvent::ON_CHANGE`, and a shared one is
/// saved at the end of the loop's turn in which it was written. In a browser the value is held, and saved,
/// beside a digest: one that was tampered with is reset.
class VerimondFrameworkVariable : public rt::Object, public rt::EventDispatcher {
public:
    static constexpr std::string_view NUMBER = "number";
    static constexpr std::string_view STRING = "string";

    explicit VerimondFrameworkVariable(std::shared_ptr<const VerimondFrameworkVariableStructure> declaration);

    const std::string& name() const { return name_; }
    /// As last written; the initial value is a text even when it spells a number.
    rt::Value value();
    void setValue(rt::Value value);
    std::string toString() { return value().toString(); }
    /// Back to the initial value.
    void refresh();

    /// They act only on a variable whose initial value is a number.
    void add(double n) { calculate(value().toNumber() + n); }
    void sub(double n) { calculate(value().toNumber() - n); }
    void mult(double n) { calculate(value().toNumber() * n); }
    void div(double n) { calculate(value().toNumber() / n); }

    static std::string cryptObj(const rt::Value& object);
    /// An empty map for a text that does not unpack.
    static rt::Value uncryptObj(std::string_view text);

private:
    void calculate(double result);
    /// Whether the text's digest is the check.
    bool matchesCheck(const std::string& text);
    bool restore();
    void save();

    std::shared_ptr<const VerimondFrameworkVariableStructure> declaration_;
    std::string name_;
    std::string_view kind_;
    rt::Value value_;
    /// In a browser, the digest that `value_` must have.
    std::string check_;
    /// The last text found to have `check_` as its digest, and that check: a digest is dear in a browser, and
    /// the same text always has the same one, so that a value read again is digested only when it has
    /// changed.
    struct {
        std::optional<std::string> text;
        std::string check;
    } matched_;
    /// Those of a shared variable: its entry in the device store and, in a browser, the record's two.
    std::string entryKey_;
    struct {
        std::string value;
        std::string check;
    } keys_;
    rt::Value announced_;
    bool made_ = false;
};

/// Where the shared variables are saved.
rt::Store& deviceStore();

}  // namespace framework
