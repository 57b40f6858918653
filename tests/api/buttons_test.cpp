/*
 * Checks the facade's ready-made buttons against a recording engine: which command a click sends
 * and when a button hides itself. Every test starts from a facade whose start has been finished,
 * scripts the engine's answers, then creates buttons on the stage. The answers matter at creation,
 * because a button's visibility is read straight after it is added.
 */
#include <gmock/gmock.h>

#include "api/assets/link_buttons.h"
#include "api/assets/send_buttons.h"
#include "tests/api/fake_engine.h"
#include "tests/support/headless_test.h"

using namespace api;
using namespace testing;

namespace {

class FacadeButtons : public support::HeadlessTest {
protected:
    FacadeButtons() {
        VerimondApi::ini(&rt::stage(), "oxtavel", "");
        engine->finishStart();
    }

    template <class Button>
    std::shared_ptr<Button> add() {
        // Steps down before use, so the first button lies at y 15, the next at 60, and none
        // overlaps another's click point.
        return AssetButton::create<Button>({&rt::stage(), 20, nextY += 45});
    }

    // Member initialisers run before the constructor's body, so the engine is already registered
    // when ini looks for one.
    std::shared_ptr<support::FakeEngine> engine = support::FakeEngine::install();
    double nextY = -30;
};

TEST_F(FacadeButtons, EachSendsItsCommand) {
    engine->answers["api_get_game_info"] = true;
    const std::pair<std::shared_ptr<AssetButton>, rt::List> cases[] = {
        {add<AssetAppleAppStore>(), {"action_navigate", "store_game-apple"}},
        {add<AssetAndroidAppStore>(), {"action_navigate", "store_game-android"}},
        {add<AssetBlackBerryAppStore>(), {"action_navigate", "store_game-blackberry"}},
        {add<AssetFacebookButton>(), {"action_navigate", "facebook"}},
        {add<AssetTwitterButton>(), {"action_navigate", "twitter"}},
        {add<AssetPortalLogo>(), {"action_navigate", "portal-logo"}},
        {add<AssetSaveImageButton>(), {"action_save_image", nullptr, 640, 480, 1}},
        {add<AssetSendImageGalleryButton>(), {"action_send_gallery", nullptr, 640, 480}},
    };
    // With navigation answered true, the facade leaves the links to the engine, hence no link in
    // the shell below.
    engine->answers["action_navigate"] = true;
    for (const auto& [button, command] : cases) {
        click(*button);
        EXPECT_EQ(engine->commands.back(), command);
    }
    EXPECT_THAT(headless.shell().links, IsEmpty());
    screenshot("facade_buttons");
}

TEST_F(FacadeButtons, ValidateComesInTimeToSetWhatIsSent) {
    engine->answers["api_get_game_info"] = true;
    const auto button = add<AssetSendSetButton>();
    const auto validation = button->addEventListener(AssetButton::VALIDATE, [&] { button->iniSet("fresh"); });
    click(*button);
    EXPECT_THAT(engine->commands.back(), ElementsAre("action_send_set", "fresh"));
}

TEST_F(FacadeButtons, ThePerGameSwitchesHideThem) {
    EXPECT_TRUE(add<AssetTwitterButton>()->visible());
    EXPECT_FALSE(add<AssetSendSetButton>()->visible());
    // The earlier buttons saw no answer at all, which counts as switched on; only an explicit
    // false hides the button.
    engine->answers["api_get_game_info"] = false;
    EXPECT_FALSE(add<AssetTwitterButton>()->visible());
    EXPECT_TRUE(add<AssetSaveImageButton>()->visible());
}

}  // namespace
