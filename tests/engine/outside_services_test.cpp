/*
 * Runs the engine against scripted versions of outside game portals and advert networks. Each
 * double writes its calls to one shared story, and keeps a callback in pending where the real
 * service would answer later, so the test decides when that answer comes. bootOn serves an
 * interface from a given address and starts the game with it, after which scores, medals and
 * adverts go through the usual engine calls. The checks compare the story with the messages the
 * game receives and with the state of the stage.
 */
#include "engine/modules/module_external_ads.h"
#include "engine/modules/module_external_api.h"
#include "runtime/data/error.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace api;
using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

/// What the scripted services were asked, and what the engine made of it, in one order.
std::vector<std::string> story;
// While this is set, a scripted call throws before it is written down, so it leaves no trace in
// the story.
bool failing = false;
// The last callback handed to a double. It stays empty for services that take none, so it has to
// be tested before a call that may come too early.
std::function<void()> pending;

void note(const List& words) {
    if (failing) throw Error("scripted failure");
    // A list turns into text joined by commas: submit, Hard Mode and 250 become "submit,Hard
    // Mode,250".
    story.push_back(Value(words).toString());
}

struct Kongregate : KongregateInterface {
    void connect() override { note({"connect"}); }
    void submit(const std::string& name, double value) override { note({"submit", name, value}); }
};

struct MindJolt : MindJoltInterface {
    void connect(const std::string& id, Sprite&) override { note({"connect", id}); }
    void submitScore(double score, const std::optional<std::string>& board,
                     std::function<void()> done) override {
        note({"submitScore", score, board.value_or("none")});
        pending = done;
    }
    // Only the end of the advert is kept and nothing is noted, so the start-up advert leaves no
    // entry in the story.
    void showPreGameAd(AdOptions options) override { pending = options.ad_finished; }
};

struct Newgrounds : NewgroundsInterface {
    void connect(const Facts&, const std::string& id, const std::string& key) override {
        note({"connect", id, key});
    }
    std::function<std::shared_ptr<DisplayObject>()> MedalPopupClass() override {
        // Hands out the same popup each time, so the test can look up where the engine has put it.
        // The function refers to this object, which must outlive it.
        return [this] { return popup; };
    }
    void sendScore(const std::string& board, double score) override { note({"sendScore", board, score}); }
    void unlockMedal(const std::string& name) override { note({"unlockMedal", name}); }

    std::shared_ptr<Sprite> popup = std::make_shared<Sprite>();
};

// Settings carry their secrets as an encrypted map with the value under "v", wrapped in the named
// element.
std::string packed(const std::string& element, const std::string& value) {
    return "<" + element + ">" + cryptObj(Map{{"v", value}}) + "</" + element + ">";
}

class OutsideServicesTest : public support::EngineTest {
protected:
    /// Offers the interface at that address, and starts a game that has that portal in place of leader
    /// boards.
    void bootOn(const std::string& api, const std::string& address, std::shared_ptr<Object> interface) {
        playBrowser();
        useGameSettings("<top_score>0</top_score><api>" + api + "</api>");
        headless.http().reply(address, "interface");
        auto& instantiate = headless.modules().instantiate;
        // The capture copies the old function before the new one is assigned. Other code is passed
        // on to that copy; calling the member itself would lead back here without end.
        instantiate = [interface, other = instantiate](const Bytes& code) {
            return asText(code) == "interface" ? interface : other(code);
        };
        start();
        advanceFrames(10);
        // A start-up advert holds the game until it ends, so one that is waiting is ended here
        // before start-up can finish.
        if (pending) pending();
        finishStartUp();
        // Drops what start-up reported, so a test sees only the messages it caused.
        messages.clear();
        // This holds for failed loads too: a portal that could not be loaded must still let the
        // game begin.
        EXPECT_TRUE(EngineGlobal::module_external_api().external_api_initialized());
    }

    static void sendScore() {
        VerimondApi::sendScore("id", "Hard Mode", std::make_shared<NumberCrypto>(250));
    }

    /// Shows an advert as the start-up screen does.
    void showAd(bool skip = false) {
        story.clear();
        // The old listeners go first, or a second advert in the same test would note each event
        // twice.
        subscriptions.clear();
        for (const char* type : {"ad_start", "ad_finish", "ad_skip"}) {
            subscriptions += onEvent(type, [type] { story.push_back(type); });
        }
        EngineGlobal::engine().iniScreenParams();
        // Counted just before the advert, as the measure advertIsGone compares with.
        layers = stage().children().size();
        ads.showAd(skip);
    }

    bool advertIsGone() const {
        // Gone means that no layer is left on the stage and that both its scaling and its
        // alignment are back to those of the running game.
        return stage().children().size() == layers && stage().scaleMode() == Stage::ScaleMode::NoScale &&
               stage().align() == Stage::Align::TopLeft;
    }

    ModuleExternalAds& ads = EngineGlobal::module_external_ads();
    std::size_t layers = 0;
};

TEST_F(OutsideServicesTest, KongregateGoesFirstAndTakesScores) {
    const std::string address = "https://cdn.kongregate.example/v2.wasm";
    headless.page().passedParameters.set("kongregate_api_path", address);
    // Both portals are switched on, and only Kongregate connects.
    bootOn("<newgrounds>1</newgrounds><kongregate>1</kongregate>", address, std::make_shared<Kongregate>());
    sendScore();
    VerimondApi::unlockMedal("id", "Medal");
    // The service now throws. The score ends as canceled, and the player is shown no dialog.
    failing = true;
    sendScore();

    EXPECT_THAT(story, ElementsAre("connect", "submit,Hard Mode,250"));
    EXPECT_THAT(takeMessages(), ElementsAre("event_send_score_done", "event_send_score_canceled"));
    EXPECT_FALSE(modal());
    EXPECT_THAT(headless.page().allowedDomains, Contains("cdn.kongregate.example"));
}

TEST_F(OutsideServicesTest, CodeComesOnlyOverHttpsFromThePortalsOwnHosts) {
    const std::string foreign = "https://static.mindjolt.example.evil.example/api.wasm";
    headless.page().passedParameters.set("mjPath", foreign);
    bootOn("<mindjolt>1</mindjolt>", settings().mindJoltAddress, std::make_shared<MindJolt>());
    EXPECT_THAT(story, ElementsAre("connect,"));
    // The address from the page is passed over in favour of the one in the settings: it contains
    // the portal's name, but its host ends in another domain.
    EXPECT_THAT(headless.http().requestedUrls(), Not(Contains(foreign)));

    const auto& requests = headless.http().requests;
    // Takes the redirect rule of the request that loaded the interface. The result is used without
    // a check for the end, which bootOn's request to this same address makes valid.
    const auto& allows = std::find_if(requests.begin(), requests.end(), [](const HttpRequest& request) {
                             return request.url == settings().mindJoltAddress;
                         })->allowRedirect;
    EXPECT_TRUE(allows("https://cdn.mindjolt.example/api.wasm"));
    // In turn: plain http, a host that merely ends in the same letters, a local address, the
    // portal's name as user information before the real host, and its name in the path.
    for (const char* target :
         {"http://cdn.mindjolt.example/", "https://evilmindjolt.example/", "http://127.0.0.1/",
          "https://mindjolt.example@evil.example/", "https://evil.example/mindjolt.example"}) {
        EXPECT_FALSE(allows(target)) << target;
    }
}

TEST_F(OutsideServicesTest, NotEvenTheDefaultAddressMayBePlainHttp) {
    // The default is held to the same rule as an address from the page. Nothing is loaded, and the
    // score is canceled.
    settings().kongregateAddress = "http://api.kongregate.example/api.wasm";
    bootOn("<kongregate>1</kongregate>", settings().kongregateAddress, std::make_shared<Kongregate>());
    sendScore();
    EXPECT_THAT(story, IsEmpty());
    EXPECT_THAT(takeMessages(), ElementsAre("event_send_score_canceled"));
}

TEST_F(OutsideServicesTest, MindJoltEndsScoresAndAdvertsInItsOwnTime) {
    bootOn("<mindjolt>" + packed("mindjold_api_id", "ID") +
               "<mindjold_leaderboard>1</mindjold_leaderboard></mindjolt>",
           settings().mindJoltAddress, std::make_shared<MindJolt>());
    sendScore();
    // The board is passed in lower case because leader boards are switched on in these settings.
    EXPECT_THAT(story, ElementsAre("connect,ID", "submitScore,250,hard mode"));
    EXPECT_TRUE(modal());
    // The score counts as sent, and its message goes out, only when the service calls back; until
    // then a dialog stays up.
    pending();
    EXPECT_THAT(takeMessages(), ElementsAre("event_send_score_done"));

    showAd();
    EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::ShowAll);
    pending();
    // The service may report the end twice, but the game must hear of it once.
    pending();
    EXPECT_THAT(story, ElementsAre("ad_finish"));
    EXPECT_TRUE(advertIsGone());
}

TEST_F(OutsideServicesTest, WhatIsNotTheInterfaceCountsAsAFailedLoad) {
    // The address delivers a working object of the wrong type. The advert module still becomes
    // ready, and an advert then ends at once.
    bootOn("<mindjolt>1</mindjolt>", settings().mindJoltAddress, std::make_shared<Kongregate>());
    EXPECT_TRUE(ads.external_ads_initialized());
    showAd();
    EXPECT_THAT(story, ElementsAre("ad_finish"));
    EXPECT_TRUE(advertIsGone());
}

TEST_F(OutsideServicesTest, NewgroundsTakesScoresAndMedals) {
    const auto newgrounds = std::make_shared<Newgrounds>();
    bootOn("<newgrounds>" + packed("newgrounds_api_id", "ID") + packed("newgrounds_encryption_key", "KEY") +
               "</newgrounds>",
           ASSETS + "/api/external/ng.wasm", newgrounds);
    sendScore();
    VerimondApi::unlockMedal("id", "Sharp Eye");
    // The medal goes out under its name, not its id.
    EXPECT_THAT(story, ElementsAre("connect,ID,KEY", "sendScore,Hard Mode,250", "unlockMedal,Sharp Eye"));
    // The popup has to lie in the topmost layer of the stage, 5 pixels in from its corner.
    EXPECT_EQ(newgrounds->popup->parent(), stage().children().back().get());
    EXPECT_EQ(newgrounds->popup->localToGlobal({}), (Point{5, 5}));
}

TEST_F(OutsideServicesTest, AMochiadsAdvertScalesTheDisplayWhileItPlays) {
    struct Package : MochiadsPackage {
        void showPreGameAd(Options options) override {
            note({options.settings["id"], options.clip->onStage()});
            options.ad_started();
            // The failure callback is the one kept, so the ad_finish expected below shows that a
            // failed advert also lets the game go on.
            pending = options.ad_failed;
        }
    };
    headless.modules().packages["MochiadsPackage"] = std::make_shared<Package>();
    useGameSettings("", "<ads><mochiads>" + packed("id", "ID") + "</mochiads></ads>");
    boot({.debug = true, .ads = "mochiads"});
    // Ends the start-up advert only after the game is running.
    pending();
    EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::ShowAll) << "a late end unscaled the running game";

    showAd();
    EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::ShowAll);
    pending();
    EXPECT_THAT(story, ElementsAre("ID,true", "ad_start", "ad_finish"));
    EXPECT_TRUE(advertIsGone());

    // The package now throws before it reports a start, so the end is the only event.
    failing = true;
    showAd();
    EXPECT_THAT(story, ElementsAre("ad_finish"));
}

TEST_F(OutsideServicesTest, TheShippedPackageShowsNothingAndNoNetworkTakesThePlainRoad) {
    boot({.ads = "intergi"});
    showAd();
    // This network has nothing to show and reports a skip, with no start before it. When the
    // caller asks to skip, the plain start and finish follow instead.
    EXPECT_THAT(story, ElementsAre("ad_skip"));
    EXPECT_TRUE(advertIsGone());
    showAd(true);
    EXPECT_THAT(story, ElementsAre("ad_start", "ad_finish"));

    EngineGlobal::ads = "mochiads";
    // The network is named, but these settings do not configure it, so it counts as none and the
    // advert ends the plain way.
    EXPECT_EQ(ads.active(), "null");
    showAd();
    EXPECT_THAT(story, ElementsAre("ad_start", "ad_finish"));
}

}  // namespace
