#pragma once

#include "engine/forms/form.h"
#include "engine/gui/radio_group.h"

namespace engine {

/// The base of the forms that show one of the portal's lists under tabs. From the choice of a tab until its
/// list arrives, the skin's "pere" shades the form and takes its clicks.
class ListForm : public Form {
public:
    static constexpr std::string_view ON_CLICK_LOGIN = "on_click_login";

    using Form::Form;

protected:
    void ini() override;

    /// A panel for what only a signed-in player can see; its button raises `ON_CLICK_LOGIN`.
    std::shared_ptr<rt::Sprite> addSignInPanel(std::string_view name, int titlePhrase);
    /// Lays a row of tabs over "mc_menu1", from right to left.
    std::shared_ptr<RadioGroup> addMainTabs(const std::vector<RadioButton::Options>& tabs);
    /// Keeps `current`, a member, at the chosen tab, and raises each change of it on the bus as `event`.
    void followTabs(RadioGroup& tabs, std::string& current, std::string_view event);
    void liftShade();

private:
    void lowerShade();

    std::shared_ptr<rt::Sprite> shade_;
    rt::Subscription shadeFade_;
};

}  // namespace engine
