#pragma once

#include "engine/forms/list_form.h"
#include "engine/gui/scroll_list.h"

namespace engine {

/// The medal list. It draws every list that the bus carries, and raises the player's choice of a tab there.
class FormViewAchivments final : public ListForm {
public:
    using ListForm::ListForm;
    std::vector<std::string> art() const override { return {"Form11", "RadioButtonLeaderBoard"}; }

private:
    void ini() override;
    void iniEvents() override;

    void handlerListOnData(const rt::Value& data);
    void addRows(const rt::List& medals);

    std::string tab_;
    std::shared_ptr<RadioGroup> tabs_;
    std::shared_ptr<ScrollList> list_;
    std::shared_ptr<rt::Sprite> signInPanel_;
};

}  // namespace engine
