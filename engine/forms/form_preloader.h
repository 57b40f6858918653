#pragma once

#include "engine/forms/form.h"
#include "engine/gui/progress_bar.h"

namespace engine {

/// The start-up screen: the logos, the progress bar and then the play button. An advert, when there is one,
/// takes its place. Its skins are the preloader's and the partner's; its params say whether a play button is
/// wanted and whether this is a debug start.
class FormPreloader final : public Form {
public:
    static constexpr std::string_view ON_CLICK_PLAY_BUTTON = "on_click_play_button";
    /// The bar is full and the advert is over.
    static constexpr std::string_view ON_PROGRESS_DONE = "on_progress_done";

    FormPreloader(rt::Sprite& target, const Skins& skins) : Form(target, skins), partnerSkin_(*skins.at(1)) {}
    std::vector<std::string> art() const override {
        return {"MainBg", "Logo", "PlayButton", "And", "Indicator", "Procents"};
    }

    void iniData(const rt::Value& params) override;

private:
    void ini() override;
    void iniEvents() override;
    void clearEvents() override;

    std::shared_ptr<rt::MovieClip> addElement(const SkinItem& skin, std::string_view className,
                                              rt::Point place);
    std::shared_ptr<rt::MovieClip> addLogo(const SkinItem& skin, rt::Point place);
    void addBar(double top);

    void handOverToAdvert();
    void endAdvert();
    void showContent();
    void showProgress(double percent);
    void checkDone();
    void offerPlay();

    const SkinItem& partnerSkin_;
    const std::shared_ptr<rt::Sprite> content_ = std::make_shared<rt::Sprite>();
    std::shared_ptr<ProgressBar> bar_;
    std::shared_ptr<rt::MovieClip> percent_;
    MultilanguageTextField* percentText_ = nullptr;
    MultilanguageSimpleButton* play_ = nullptr;

    bool wantsPlayButton_ = false;
    bool barJumps_ = false;
    bool skipsAdvert_ = false;
    bool advertOver_ = false;
    bool barFull_ = false;
    rt::Subscriptions advertEvents_;
};

}  // namespace engine
