/*
 * Shows and handles one form that either signs a player in or makes an account. A request is first
 * tidied into a SignInForm; a POST checks the input and ends in the welcome page or in the same
 * form with a problem phrase, and other requests just show the form. Both successful paths meet in
 * signIn, which binds the login hash, if there is one, to the account and commits. The hash
 * travels in the form's address from page to page, so it survives a refusal or a change of form.
 */
#include "portal/pages/sign_in_page.h"

#include "portal/addresses.h"
#include "portal/nickname.h"
#include "portal/pages/layout.h"
#include "runtime/data/text.h"

namespace portal {

namespace {

// The phrase "bad_password" tells this to the player.
constexpr std::size_t MIN_PASSWORD = 6;

// Counts bytes, which equal characters here because the alphabets passed in are plain ASCII.
bool isSpeltWith(std::string_view text, std::size_t length, std::string_view alphabet) {
    return text.size() == length && text.find_first_not_of(alphabet) == std::string_view::npos;
}

class SignInForm {
public:
    // The nickname is tidied and " gb" becomes "GB", but the password stays exactly as typed,
    // since its spaces count.
    SignInForm(const Request& request, bool joining)
        : layout_(request),
          joining_(joining),
          nickname_(tidyNickname(request.parameter("nickname"))),
          password_(request.parameter("password")),
          country_(rt::toUpper(rt::trim(request.parameter("country")))),
          hash_(request.parameter("hash")) {
        // Anything but 32 hex digits in small letters is dropped, and the form then works without
        // a game to return to: nothing gets bound. This also lets address() put the hash into a
        // link as it stands.
        if (!isSpeltWith(hash_, 32, "0123456789abcdef")) hash_.clear();
    }

    Response show() const { return page({}, Response::OK); }
    Response showWithNote(std::string_view phrase) const {
        return page(paragraph("note", phrase), Response::OK);
    }

    /// Passwords are hashed and checked outside the transactions, which would hold every other request up.
    Response submit(Records& records) const {
        if (joining_) return join(records);
        auto account = Transaction(records, Transaction::Reading).accounts.find(nickname_);
        if (!account ||
            !Transaction(records, Transaction::Reading).accounts.passwordOf(*account).matches(password_)) {
            // An unknown nickname and a wrong password get the same phrase.
            return refuse("wrong_password");
        }
        Transaction transaction(records);
        return signIn(transaction, *account);
    }

private:
    Response join(Records& records) const {
        if (!isNickname(nickname_)) return refuse("bad_nickname");
        // Counts characters, not bytes: three Cyrillic letters take six bytes but are still too
        // short.
        if (rt::toCodePoints(password_).size() < MIN_PASSWORD) return refuse("bad_password");
        if (!country_.empty() && !isSpeltWith(country_, 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            return refuse("bad_country");
        }
        const PasswordHash password = PasswordHash::of(password_);
        Transaction transaction(records);
        // Looked up in the same transaction that adds the account, so that the answer still holds
        // at the add. Refusing here leaves without a commit.
        if (transaction.accounts.find(nickname_)) return refuse("nickname_taken");
        return signIn(transaction, transaction.accounts.add(nickname_, password, country_));
    }

    /// Binds the hash, if there is one, and keeps what the transaction changed.
    Response signIn(Transaction& transaction, const Account& account) const {
        if (!hash_.empty()) transaction.accounts.bindLoginHash(hash_, account, transaction.now);
        transaction.commit();
        return welcome(account);
    }

    Html paragraph(std::string_view style, std::string_view phrase) const {
        return Html::element("p", {{"class", style}}, layout_.phrase(phrase));
    }

    Html field(std::string_view name, Html::Attributes input) const {
        return Html::element("label", layout_.phrase(name) + Html::voidElement("input", input));
    }

    std::string address(bool joining) const {
        return std::string(joining ? JOIN_PATH : SIGN_IN_PATH) + "?hash=" + hash_;
    }

    // A refused form comes back with the nickname and country filled in, but the password has to
    // be typed again.
    Response page(const Html& notice, int status) const {
        Html form = field("nickname", {{"name", "nickname"},
                                       {"value", nickname_},
                                       {"autocomplete", "username"},
                                       {"required", ""},
                                       {"autofocus", ""}});
        form += field("password", {{"name", "password"},
                                   {"type", "password"},
                                   {"required", ""},
                                   {"autocomplete", joining_ ? "new-password" : "current-password"}});
        if (joining_) {
            form += field("country", {{"name", "country"},
                                      {"value", country_},
                                      {"maxlength", "2"},
                                      {"autocomplete", "country"},
                                      {"placeholder", "GB, ES, UA…"}});
        }
        form += Html::element("button", layout_.phrase(joining_ ? "create" : "sign_in"));
        // The link to the other form takes the hash along, so the game can still be signed in from
        // there.
        const Html otherForm =
            Html::element("a", {{"href", address(!joining_)}}, layout_.phrase(joining_ ? "sign_in" : "join"));
        return layout_.page(
            joining_ ? "join" : "sign_in",
            notice + Html::element("form", {{"method", "post"}, {"action", address(joining_)}}, form) +
                otherForm,
            status);
    }

    Response refuse(std::string_view phrase) const {
        return page(paragraph("problem", phrase), Response::BAD_REQUEST);
    }

    Response welcome(const Account& account) const {
        const std::string portrait = filePath(avatarPicture(account.avatar, SQUARE_AVATAR));
        return layout_.page("welcome",
                            Html::voidElement("img", {{"class", "picture"}, {"src", portrait}, {"alt", ""}}) +
                                Html::element("p", account.nickname) +
                                paragraph("note", hash_.empty() ? "return_to_sign_in" : "return_signed_in"));
    }

    Layout layout_;
    bool joining_;
    std::string nickname_;
    std::string password_;
    std::string country_;
    std::string hash_;
};

}  // namespace

Response signInPage(const Request& request, SignInPurpose purpose, Records& records) {
    // ForgottenPassword counts as signing in, so its form posts to the sign-in address and differs
    // only by the note.
    const SignInForm form(request, purpose != SignInPurpose::SignIn);
    if (request.isPost) return form.submit(records);
    return purpose == SignInPurpose::ForgottenPassword ? form.showWithNote("forgotten") : form.show();
}

}  // namespace portal
