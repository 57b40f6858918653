#pragma once

#include <map>

#include "engine/events/value_event.h"
#include "engine/gui/form_text_field.h"
#include "engine/gui/multilanguage_simple_button.h"
#include "engine/gui/skin_pieces.h"
#include "runtime/data/class_registry.h"
#include "runtime/motion/schedule.h"

namespace engine {

/// What a form tells its module: an empty map for a click, the fields for a submission.
class FormEvent : public ValueEvent {
public:
    explicit FormEvent(std::string_view type, rt::Value value = rt::Map())
        : ValueEvent(type, std::move(value)) {}
};

/// The base of every dialog. It wraps one clip of a skin, keeps it centred in its module's container, and
/// raises `FormEvent`s on itself. Make one with `Form::create`, or construct it and `build` it later.
class Form : public rt::EventDispatcher {
public:
    /// In the order of the module's description; never empty.
    using Skins = std::vector<const SkinItem*>;

    static constexpr std::string_view ON_CLICK_CLOSE_BUTTON = "on_click_close_button";
    static constexpr std::string_view FIELDS_ERROR = "fields_error";
    static constexpr std::string_view SHOW_UP = "show_up";
    static constexpr std::string_view SHOW_LEFT_RIGHT = "show_left_right";

    /// Constructs the dialog and builds it at once.
    template <class Dialog>
    static std::shared_ptr<Dialog> create(rt::Sprite& target, const Skins& skins) {
        auto dialog = std::make_shared<Dialog>(target, skins);
        dialog->build();
        return dialog;
    }

    /// `target` is the module's container, which outlives the form.
    Form(rt::Sprite& target, const Skins& skins);
    ~Form() override;

    /// Runs `ini` and `iniEvents`, which no constructor could. Once only, before anything else.
    void build();
    /// The classes of its skins that building creates, so that their art can be read ahead of it.
    virtual std::vector<std::string> art() const { return {}; }

    /// The params of the set that is about to be shown, as one list whose missing entries read as undefined.
    virtual void iniData(const rt::Value& /*params*/) {}
    virtual void activateForm(std::string_view style = {});
    /// The callback runs once the form is hidden; never, if it was not shown.
    virtual void deactivateForm(std::string_view style = {}, rt::Callback callback = {});
    /// Disposes of the form.
    virtual void clear();

    virtual void enableButton(bool enabled);
    /// The fields' texts by key.
    virtual rt::Value getFields() const;
    /// The server judges the fields, and its answer marks the wrong ones.
    virtual bool checkFields() const { return true; }
    virtual void setErrorFields(const rt::List& keys);

    /// While the handle lasts, the hidden form's rasters are painted ahead at the size at which it would
    /// show, so that showing it paints nothing on the spot. `whenPainted` as for `rt::expect`.
    rt::Subscription paintAhead(std::function<void()> whenPainted);

protected:
    /// An override sets `form_`, wraps its pieces and then calls this, which leaves the form built but
    /// hidden.
    virtual void ini();
    virtual void iniEvents();
    virtual void clearEvents();
    virtual void handlerStageResize();
    virtual void handlerClickCloseButtonFirst();
    virtual void handlerClickCloseButton();

    // The form keeps the widgets that these make. A name is that of a child of `form_`.
    static constexpr int NO_PHRASE = MultilanguageTextField::NO_PHRASE;
    MultilanguageSimpleButton& addButton(std::shared_ptr<rt::MovieClip> clip, int phrase = NO_PHRASE);
    MultilanguageSimpleButton& addButton(std::string_view name, int phrase = NO_PHRASE) {
        return addButton(clipOf(*form_, name), phrase);
    }
    MultilanguageTextField& addText(std::shared_ptr<rt::TextField> field, int phrase = NO_PHRASE);
    MultilanguageTextField& addText(std::string_view name, int phrase = NO_PHRASE) {
        return addText(textOf(*form_, name), phrase);
    }
    /// Tab goes through the fields in the order in which they are added.
    FormTextField& addField(std::string_view key, std::string_view name,
                            const FormTextField::Options& options);

    /// `type` must be a constant.
    void raiseOnClick(MultilanguageSimpleButton& button, std::string_view type);
    /// These raise the event with the fields, on a click and on Enter in any field. `type` must be a
    /// constant.
    void submitOnClick(MultilanguageSimpleButton& button, std::string_view type);
    void submitOnEnter(std::string_view type);

    const SkinItem& skin_;
    rt::Sprite& target_;
    std::shared_ptr<rt::Sprite> form_;
    double formWidth_ = 0;
    double formHeight_ = 0;
    bool active_ = false;
    std::map<std::string, std::shared_ptr<FormTextField>, std::less<>> fields_;
    std::shared_ptr<MultilanguageSimpleButton> closeButton_;
    /// Every showing enables them.
    std::vector<std::shared_ptr<MultilanguageSimpleButton>> buttons_;
    /// `clearEvents` ends them.
    rt::Subscriptions events_;

private:
    void submit(std::string_view type);

    std::vector<std::shared_ptr<MultilanguageTextField>> texts_;
    rt::Subscription transition_;
};

/// Lets module descriptions name the dialog. What they create is not built yet, so that its art can be read
/// first.
template <class Dialog>
void registerForm(std::string_view className) {
    rt::registerClass<Form, rt::Sprite&, Form::Skins>(
        className, [](rt::Sprite& target, const Form::Skins& skins) -> std::shared_ptr<Form> {
            return std::make_shared<Dialog>(target, skins);
        });
}

}  // namespace engine
