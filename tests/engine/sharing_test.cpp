/*
 * Follows sets, levels, pictures, avatars and ratings from the game's API call through the dialogs
 * to a portal and back again. What arrived is checked by querying the portal's tables and reading
 * the stored picture, and fetchBack then loads it the way a game does whose page names the upload.
 * Failures are staged through lostMethod, whose calls end in the connection alert, and
 * forgedReplies, which answers a method in the portal's place. The closing parameterized tests
 * take every kind of upload through the same failures, with the differences held in the table
 * UPLOADS.
 */
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_portal_communicator.h"
#include "engine/query.h"
#include "host/cairo/image_files.h"
#include "runtime/data/error.h"
#include "runtime/display/bitmap.h"
#include "tests/engine/dialog_test.h"

using namespace engine;
using namespace testing;
using api::VerimondApi;
using Event = api::VerimondApiEvent;

namespace {

// Red, green and blue from the high byte down, as colorAt packs them: 210, 80 and 60 make
// 0xD2503C.
constexpr std::uint32_t BERRY = 0xD2503C;
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Mixes Cyrillic, markup characters, an emoji of four UTF-8 bytes, a negative fraction, a boolean
// and a null, so a loss in any encoding on the way shows up in the comparison.
const rt::Value GAME_DATA =
    rt::Map{{"title", "Лес <&\"> 🦔"}, {"spots", rt::List{1, -2.5, true, nullptr}}};

/// Clear, but for a square of 20 whose corner is at that point.
std::shared_ptr<rt::BitmapData> markedBitmap(int width, int height, rt::Point mark = {}) {
    // The clear ground lets the tests see which colour a capture puts behind the picture.
    auto bitmap = std::make_shared<rt::BitmapData>(width, height, rt::Color{.alpha = 0});
    bitmap->draw(rt::BitmapData(20, 20, {BERRY}), rt::Matrix::translation(mark.x, mark.y));
    return bitmap;
}

/// Its mark starts at (100, 50). Its place and scale must not show in a capture.
std::shared_ptr<rt::Sprite> markedClip() {
    auto clip = std::make_shared<rt::Sprite>();
    clip->addChild(std::make_shared<rt::Bitmap>(markedBitmap(800, 600, {100, 50})));
    clip->setPosition(33, 44);
    clip->setScale(2);
    return clip;
}

// Four bytes a pixel, row by row: (19, 19) in a picture 200 wide starts at byte (19 * 200 + 19) *
// 4 = 15276. The pixel must be opaque, so a stored picture that kept its transparency fails here.
std::uint32_t colorAt(const host::Pixels& pixels, int x, int y) {
    const auto* pixel = &pixels.rgba.at(static_cast<std::size_t>(y * pixels.width + x) * 4);
    EXPECT_EQ(pixel[3], 255);
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

}  // namespace

class SharingTest : public support::DialogTest {
protected:
    SharingTest() {
        playBrowser();
        // Passed before boot, so that the game starts on a stored level. The rating tests rest on
        // this: without it rateLevel is cancelled at once.
        headless.page().passedParameters.set("level", portal.addLevel("Bramble", EngineGlobal::packValue(1)));
        boot();
    }

    static std::string textIn(const std::string& field) { return get<rt::TextField>(field + ".txt").text(); }

    /// Where each thumbnail lies in its box.
    static std::vector<rt::Rect> thumbnails() {
        std::vector<rt::Rect> places;
        // Hidden bitmaps are left out, so an empty result means that no picture is on show.
        for (const auto& bitmap : support::visibleOfType<rt::Bitmap>(get("img_gallery"))) {
            places.push_back(bitmap->boundsIn(get("img_gallery")));
        }
        return places;
    }

    /// The address that the link form shows.
    std::string sharedLink() {
        // The form opens only after a successful upload, so tests also call this just to wait for
        // that.
        waitFor("f_game_url");
        return textIn("f_game_url");
    }

    /// The id of the newest upload.
    std::string storedId() {
        // The highest rowid is the newest. With nothing stored, at(0) throws and the test fails.
        return portal.query("SELECT id FROM shared_items ORDER BY rowid DESC").at(0)["id"].toString();
    }

    /// The picture of the newest upload, as the portal serves it.
    host::Pixels storedPicture() {
        const rt::Value row = portal.query("SELECT picture FROM shared_items ORDER BY rowid DESC").at(0);
        const std::string address = portal.address() + "/files/" + row["picture"].toString();
        return host::readImageFile(host::ScriptedHttp::forward({.url = address}).body).value();
    }

    /// Fetches the newest upload as a game does whose page names it.
    void fetchBack(std::string_view parameter, IModule& module) {
        // The parameter has to be set before the module is activated, and the pause afterwards
        // gives the reply time to arrive.
        headless.page().passedParameters.set(parameter, storedId());
        module.activate();
        advance(100);
    }
};

TEST_F(SharingTest, APictureThatCannotBeTakenIsAnErrorAndHoldsNothingUp) {
    struct Unreadable : rt::Sprite {
        // Throws as soon as the capture asks for something to draw.
        std::shared_ptr<const rt::Drawing> drawing() const override { throw rt::Error("out of memory"); }
    };
    VerimondApi::sendImageGallery(std::make_shared<Unreadable>());
    // Read without advancing, since the error is reported within the call itself.
    EXPECT_EQ(messages.at(0).error_id(), api::ErrorId::IMAGE_NOT_SAVED);
    expectEnd(Event::ERROR);

    // A good picture right after the failed one shows that the failure left no dialog pending.
    VerimondApi::sendImageGallery(markedClip());
    choose("btn_close");
    expectEnd(Event::SEND_GALLERY_CANCELED);
}

TEST_F(SharingTest, ALevelComesBackUnchangedAndAnotherNeverBorrowsItsPicture) {
    signInAs("Hazel");
    // The mark starts at x = 50 because the stored picture is the middle square: 300 by 200 loses
    // (300 - 200) / 2 = 50 on each side, which brings the mark to the corner.
    VerimondApi::sendLevel(GAME_DATA, markedBitmap(300, 200, {50, 0}));
    // Sent before a name was typed, so the form stays and marks the name field.
    choose("btn_send");
    waitFor("f_levelname");
    EXPECT_TRUE(marked("f_levelname"));
    EXPECT_THAT(thumbnails(), ElementsAre(rt::Rect{0, 0, 225, 225}));
    EXPECT_EQ(get<rt::TextField>("pofile.txt_name").text(), "Hazel");

    choose("f_levelname.txt");
    type("Ёжик's <b>den</b>");
    click("btn_send");
    const std::string link = sharedLink();
    EXPECT_EQ(link, portal.address() + "/shared/" + storedId());
    // The doubled apostrophe is SQL's way to write one. The tags must be stored as plain text.
    EXPECT_THAT(portal.query("SELECT id FROM shared_items WHERE title = 'Ёжик''s <b>den</b>'"), SizeIs(1));
    choose("btn_close");
    expectEnd(Event::SEND_LEVEL_DONE);

    const host::Pixels square = storedPicture();
    ASSERT_THAT(square, FieldsAre(200, 200, _));
    // The mark covers 0 to 19, so pixel 19 is its last and pixel 20 the first of the white ground.
    EXPECT_EQ(colorAt(square, 19, 19), BERRY);
    EXPECT_EQ(colorAt(square, 20, 19), WHITE);
    fetchBack("level", EngineGlobal::module_get_level());
    EXPECT_EQ(VerimondApi::current_level(), GAME_DATA);

    // Without a picture there is no thumbnail, and the stored row has NULL for it.
    VerimondApi::sendLevel("bare");
    waitFor("f_levelname");
    EXPECT_THAT(thumbnails(), IsEmpty());
    // No field was clicked, so this works only if the name field has the focus when the form
    // opens.
    type("Typed without a click");
    choose("btn_send");
    sharedLink();
    EXPECT_THAT(portal.query("SELECT id FROM shared_items WHERE title LIKE 'Typed%' AND picture IS NULL"),
                SizeIs(1));
}

TEST_F(SharingTest, ASetComesBackUnchangedAndClosingItsLinkCountsAsCancelling) {
    VerimondApi::sendSet(GAME_DATA);
    sharedLink();
    EXPECT_EQ(get<rt::TextField>("txt_title").text(), "Send My Set To Friend");
    // A level closed at this point reports done, a set reports cancelled. The upload stands all
    // the same, as fetching it back shows.
    choose("btn_close");
    expectEnd(Event::SEND_SET_CANCELED);

    fetchBack("set", EngineGlobal::module_get_set());
    EXPECT_EQ(VerimondApi::current_set(), GAME_DATA);
}

TEST_F(SharingTest, ASuccessWithoutAnAddressIsARefusal) {
    // The code says success, but there is no value to make a link from, so the refusal's alert is
    // expected.
    forgedReplies.set("sendSet", rt::Map{{"error", 0}});
    VerimondApi::sendSet(GAME_DATA);
    expectAlert(165);
    // Cleared before the button is pressed, because the button calls again and should now reach
    // the portal.
    forgedReplies.clear();
    choose("btn_ok");
    EXPECT_THAT(sharedLink(), StartsWith(portal.address()));
}

TEST_F(SharingTest, APictureComesBackAsItWasCaptured) {
    signInAs("Hazel");
    VerimondApi::sendImageGallery(markedClip(), 200, 100);
    waitFor("btn_send");
    // 200 by 100 grows by 1.5 to the box's width of 300, which makes it 150 high; (225 - 150) / 2
    // = 37.5 is rounded to 38.
    EXPECT_THAT(thumbnails(), ElementsAre(rt::Rect{0, 38, 300, 150}));
    choose("btn_send");
    EXPECT_THAT(sharedLink(), StartsWith(portal.address() + "/shared/"));

    const host::Pixels picture = storedPicture();
    ASSERT_THAT(picture, FieldsAre(200, 100, _));
    // The mark is where the clip's own coordinates put it, from (100, 50) to (119, 69), untouched
    // by the clip's position and scale. The ground is black here, while a level's is white.
    EXPECT_EQ(colorAt(picture, 100, 50), BERRY);
    EXPECT_EQ(colorAt(picture, 119, 69), BERRY);
    EXPECT_EQ(colorAt(picture, 120, 69), BLACK);
}

TEST_F(SharingTest, APictureOfAnImpossibleSizeIsRefusedAndASliverIsNot) {
    // Each size is refused within the call, before any dialog opens.
    for (const double width : {0.0, -5.0, 1e9}) VerimondApi::sendImageGallery(markedClip(), width, 100);
    EXPECT_THAT(takeMessages(), ElementsAre(Event::ERROR, Event::ERROR, Event::ERROR));
    EXPECT_FALSE(modal());

    VerimondApi::sendImageGallery(markedClip(), 1, 4000);
    waitFor("btn_send");
    // Fitting 4000 into 225 would leave a width of about 0.06, so it is held at 1 and centred:
    // (300 - 1) / 2 = 149.5 is rounded to 150.
    EXPECT_THAT(thumbnails(), ElementsAre(rt::Rect{150, 0, 1, 225}));
}

TEST_F(SharingTest, AnAvatarComesBackUnchangedAndASecondSaveReplacesIt) {
    signInAs("Hazel");
    const auto save = [this](const rt::Value& avatar) {
        VerimondApi::sendAvatar(avatar, markedClip());
        waitFor("btn_send");
        // An avatar is captured at 516 by 330. Scaled to a width of 300 it is 192 high, and (225 -
        // 192) / 2 = 16.5 becomes 17.
        EXPECT_THAT(thumbnails(), ElementsAre(rt::Rect{0, 17, 300, 192}));
        choose("btn_send");
        expectEnd(Event::SEND_AVATAR_DONE);
        // The callers read the profile next, so the new portrait gets time to reach it.
        advance(100);
    };
    save("first");
    const std::string firstPortrait = EngineGlobal::user_profile().avatar_40x40();
    save(GAME_DATA);

    EXPECT_THAT(portal.query("SELECT id FROM shared_items WHERE kind = 'avatar'"), SizeIs(1));
    EXPECT_NE(EngineGlobal::user_profile().avatar_40x40(), firstPortrait);
    // The page is told once for each save.
    EXPECT_THAT(headless.page().callsOf("Profile.updateProfileForAllWindows"), SizeIs(2));
    const host::Pixels picture = storedPicture();
    ASSERT_THAT(picture, FieldsAre(516, 330, _));
    EXPECT_EQ(colorAt(picture, 100, 50), BERRY);

    // The forged answer keeps this save from the portal but still counts as done. The module must
    // hold on to the id it had, and the data fetched back is that of the second save.
    forgedReplies.set("sendAvatar", rt::Map{{"error", 0}});
    save("answered without an id");
    EXPECT_EQ(EngineGlobal::module_get_avatar().avatar_id(), storedId());
    fetchBack("avatar", EngineGlobal::module_get_avatar());
    EXPECT_EQ(VerimondApi::current_avatar(), GAME_DATA);
}

TEST_F(SharingTest, TheLevelThatTheGameWasStartedOnIsRated) {
    signInAs("Hazel");
    for (const auto& [button, rate] : {std::pair("btn_good", 5), std::pair("btn_bad", 0)}) {
        VerimondApi::rateLevel();
        choose(button);
        expectEnd(Event::RATE_LEVEL_DONE);
        // The second round finds its 0 in the first row, so a new rate replaces the player's old
        // one.
        EXPECT_EQ(portal.query("SELECT rate FROM ratings").at(0)["rate"], rate);
    }
}

using UnsharedGameTest = support::EngineTest;

TEST_F(UnsharedGameTest, HasNoLevelToRate) {
    boot();
    VerimondApi::rateLevel();
    EXPECT_THAT(takeMessages(), ElementsAre(Event::RATE_LEVEL_CANCELED));
    EXPECT_FALSE(modal());
}

TEST_F(SharingTest, ALinkIsCopiedSharedAndMailed) {
    // Signs in through a session id and a profile update instead of the password form, so the wait
    // is for the login flag.
    EngineGlobal::setSessionId(portal.signIn("Hazel"));
    EngineGlobal::module_portal_communicator().updateUserProfile();
    advanceUntil([] { return EngineGlobal::login; });
    VerimondApi::sendSet(GAME_DATA);
    const std::string link = sharedLink();
    EXPECT_EQ(textIn("f_your_name"), "Hazel");

    choose("f_game_url.txt");
    // Clicking the address field is enough to copy the link.
    EXPECT_EQ(headless.shell().clipboard, link);
    // Neither the typing nor Enter may have an effect: the links below still carry the true
    // address, and no mail has been sent.
    type("tampered");
    press(rt::Key::Enter);
    for (const char* destination : {"facebook", "twitter", "google", "yahoobkm", "digg", "myspace", "blogger",
                                    "stumbleupon", "wordpress", "menu"}) {
        click(destination);
        EXPECT_THAT(lastLink(), StartsWith(withQuery(portal.address() + "/share",
                                                     {{"destination", destination}, {"url", link}})));
    }
    EXPECT_THAT(callsOf("sendUrlToFriend"), IsEmpty());

    click("f_your_name.txt");
    // Tab leads from the name to the sender's address, the recipients and the message. "ivy" is
    // not a full address, so only the recipients' field gets marked.
    for (const char* text : {"hazel@wood.example", "rowan@wood.example, ivy", "Look!"}) {
        press(rt::Key::Tab);
        type(text);
    }
    press(rt::Key::Enter);
    choose("f_friend_email.txt");
    EXPECT_TRUE(marked("f_friend_email"));
    EXPECT_FALSE(marked("f_your_email"));

    // Moves the caret behind "ivy", so that the typing completes that address.
    press(rt::Key::End);
    type("@wood.example");
    press(rt::Key::Enter);
    expectEnd(Event::SEND_SET_DONE);
    EXPECT_THAT(portal.query("SELECT * FROM messages"),
                ElementsAre(rt::Value(rt::Map{{"address", link},
                                              {"sender_name", "Hazel"},
                                              {"sender_email", "hazel@wood.example"},
                                              {"recipients", "rowan@wood.example, ivy@wood.example"},
                                              {"text", "Look!"}})));
}

TEST_F(SharingTest, ALinkThatFailsComesBackWithWhatWasTyped) {
    signInAs("Hazel");
    VerimondApi::sendImageGallery(markedClip());
    choose("btn_send");
    choose("f_your_message.txt");
    type("Look!");

    lostMethod = "sendUrlToFriend";
    click("btn_send");
    expectAlert(CONNECTION_PHRASE);
    choose("btn_ok");
    EXPECT_EQ(textIn("f_your_message"), "Look!");
    // One call only: the alert's button goes back to the form and does not send by itself.
    EXPECT_THAT(callsOf(lostMethod), SizeIs(1));

    // Clears lostMethod and uses its old value as the key in one step. The field list is a plain
    // text here, and the form must come back regardless.
    forgedReplies.set(std::exchange(lostMethod, ""), rt::Map{{"error", 7}, {"error_fields", "no list"}});
    choose("btn_send");
    waitFor("btn_send");
    forgedReplies.set("sendUrlToFriend", rt::Map{{"error", 2}});
    choose("btn_send");
    expectAlert(166);
    choose("btn_close");
    // The picture is already stored, so giving up on the mail still ends as done.
    expectEnd(Event::SEND_GALLERY_DONE);
}

// One row for each kind of upload, with what differs between them: how it opens, which button
// sends it, the refusal's phrase and the two closing events.
struct Upload {
    std::string method;
    void (*open)();
    /// None when the call goes out by itself.
    std::string_view button;
    int refusalPhrase;
    std::string_view done;
    std::string_view canceled;
    /// The alert's button leads back to the form instead of calling again.
    bool retriesFromForm = false;

    // PrintToStringParamName builds the test names from this, so a method must be unique and made
    // of letters, digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const Upload& upload) { return out << upload.method; }
};

// sendSet has to stay first, because SignedUploadTest leaves out the first row.
const Upload UPLOADS[] = {
    {"sendSet", [] { VerimondApi::sendSet(1); }, "", 165, Event::SEND_SET_DONE, Event::SEND_SET_CANCELED},
    {"sendLevel", [] { VerimondApi::sendLevel(1, markedBitmap(30, 40)); }, "btn_send", 209,
     Event::SEND_LEVEL_DONE, Event::SEND_LEVEL_CANCELED},
    {"sendGallery", [] { VerimondApi::sendImageGallery(markedClip(), 40, 30); }, "btn_send", 172,
     Event::SEND_GALLERY_DONE, Event::SEND_GALLERY_CANCELED},
    {"sendAvatar", [] { VerimondApi::sendAvatar(1, markedClip()); }, "btn_send", 204, Event::SEND_AVATAR_DONE,
     Event::SEND_AVATAR_CANCELED},
    {"rateLevel", VerimondApi::rateLevel, "btn_good", 143, Event::RATE_LEVEL_DONE, Event::RATE_LEVEL_CANCELED,
     true},
};

class UploadTest : public SharingTest, public WithParamInterface<Upload> {
protected:
    void openAndSend() {
        upload.open();
        if (upload.button.empty()) return;
        waitFor(upload.button);
        // Types without a click, as the level's name field already has the focus.
        if (find("f_levelname")) type("Den");
        choose(upload.button);
    }

    void retry() {
        choose("btn_ok");
        // For the rating, the alert's button only brings the form back, so the rate has to be
        // pressed again.
        if (upload.retriesFromForm) choose(upload.button);
    }

    /// Sends the link, if the module offers one.
    void finish() {
        advance(100);
        // A dialog still open at this point is the link form. Its reply is forged, so no mail has
        // to be accepted by the portal.
        if (modal()) {
            forgedReplies.set("sendUrlToFriend", rt::Map{{"error", 0}});
            sharedLink();
            choose("btn_send");
        }
        expectEnd(upload.done);
    }

    const Upload& upload = GetParam();
};

TEST_P(UploadTest, FailuresShowAnAlertThatRetriesOrCancels) {
    signInAs("Hazel");
    lostMethod = upload.method;
    openAndSend();
    expectAlert(CONNECTION_PHRASE);
    choose("btn_close");
    expectEnd(upload.canceled);

    openAndSend();
    expectAlert(CONNECTION_PHRASE);
    // Cleared while the alert is still up, so the next retry gets the forged refusal instead of
    // being lost again.
    lostMethod.clear();
    // An error code and a reply of the wrong type must end in the same alert.
    for (const rt::Value& refusal : rt::List{rt::Map{{"error", 6}}, "no reply at all"}) {
        forgedReplies.set(upload.method, refusal);
        retry();
        expectAlert(upload.refusalPhrase);
    }
    forgedReplies.clear();
    retry();
    finish();
    const auto calls = callsOf(upload.method);
    // Two lost calls, two refused and one accepted make five. Comparing each with the first proves
    // that a retry sends the same arguments.
    EXPECT_THAT(calls, AllOf(SizeIs(5), Each(calls.front())));
}

INSTANTIATE_TEST_SUITE_P(, UploadTest, ValuesIn(UPLOADS), PrintToStringParamName());

/// All but the set, which has no form and needs no account.
class SignedUploadTest : public UploadTest {};

TEST_P(SignedUploadTest, ASignedOutPlayerSignsInAndSendsAgain) {
    // Closing the form before anything is sent is a cancel as well, and adds no call to the count
    // below.
    upload.open();
    choose("btn_close");
    expectEnd(upload.canceled);

    openAndSend();
    waitFor("f_password");
    choose("btn_close");
    expectEnd(upload.canceled);

    portal.addAccount("Hazel");
    openAndSend();
    enterPassword("Hazel");
    waitFor(upload.button);
    // One call for each openAndSend: signing in brings the form back but does not send again by
    // itself.
    EXPECT_THAT(callsOf(upload.method), SizeIs(2));
    choose(upload.button);
    finish();
}

INSTANTIATE_TEST_SUITE_P(, SignedUploadTest, ValuesIn(std::begin(UPLOADS) + 1, std::end(UPLOADS)),
                         PrintToStringParamName());
