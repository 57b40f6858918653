#pragma once

#include "tests/engine/engine_test.h"
#include "tests/portal_support/test_portal.h"

namespace support {

/// The engine against the real local portal, over a line that the test can watch, slow down, cut and forge.
class DialogTest : public EngineTest {
protected:
    /// What the alert says when a call gets no answer.
    static constexpr int CONNECTION_PHRASE = 143;

    DialogTest();

    /// Makes every later call take that long.
    void delayReplies(double milliseconds);
    /// The arguments of each call of that method.
    std::vector<rt::List> callsOf(std::string_view method) const;

    /// Signs in as the sign-in dialog would have.
    void signInAs(const std::string& nickname) { signIn(nickname, portal.signIn(nickname)); }
    /// Waits for the sign-in form and fills it in.
    void enterPassword(std::string_view nickname, std::string_view password = TestPortal::PASSWORD);
    /// Waits until the object shows and its form has settled, then clicks it.
    void choose(std::string_view path);
    /// The topmost visible field with that text.
    void clickText(std::string_view text);
    /// Clicks the tab with that label and lets its list arrive.
    void pick(std::string_view tab);
    /// Whether the input field shows its error look.
    static bool marked(const std::string& field);
    /// Waits for an alert with that message.
    void expectAlert(int phrase);
    /// The dialog goes away, and the game has heard just these messages.
    template <class... Types>
    void expectEnd(Types... types) {
        advance(3000);
        EXPECT_THAT(takeMessages(), testing::ElementsAre(types...));
        EXPECT_FALSE(modal());
        EXPECT_FALSE(find("btn_close"));
    }

    TestPortal portal{tempFolder(), headless.http()};
    /// Calls of this method fail on their way.
    std::string lostMethod;
    /// Whole replies, by method, that take the place of the portal's.
    rt::Map forgedReplies;

private:
    rt::HttpReply relay(const rt::HttpRequest& request);

    std::multimap<std::string, rt::List, std::less<>> calls_;
};

}  // namespace support
