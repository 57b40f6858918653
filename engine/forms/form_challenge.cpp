/*
 * Slides two player cards in from the sides and, when a winner is named, plays the outcome. ini()
 * moves the cards out of place and iniData() fills them and slides them back, so the two rely on
 * the same distances. The winner's animation starts from the end of that slide.
 */
#include "engine/forms/form_challenge.h"

#include "engine/engine_global.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/modules/fetch_modules.h"
#include "runtime/motion/tween.h"

namespace engine {
namespace {

constexpr int PLAY_PHRASE = 128;
constexpr int CHALLENGE_PHRASE = 208;
/// How far each card slides to reach its place.
constexpr std::array<double, 2> SLIDES{100, -100};
constexpr double WINNER_X = 115;

// Gives the index of the first exact match, or nothing when no player has that nickname.
std::optional<std::size_t> findPlayer(const std::vector<StructureProfile>& players,
                                      std::string_view nickname) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].nickname() == nickname) return i;
    }
    return std::nullopt;
}

}  // namespace

void FormChallenge::ini() {
    form_ = skinElement(skin_, "Form12");
    play_ = &addButton("btn_play", PLAY_PHRASE);
    addText("txt_title", CHALLENGE_PHRASE);
    cards_ = {clipOf(*form_, "p1"), clipOf(*form_, "p2")};
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // A card drawn at x = 50 starts at -50 if it is the first and at 150 if it is the second;
        // iniData() adds the same distance back.
        cards_[i]->setX(cards_[i]->x() - SLIDES[i]);
        textOf(*cards_[i], "user_name")->setFilters({EngineGlobal::f_shadow});
    }
    Form::ini();
}

void FormChallenge::iniEvents() {
    Form::iniEvents();
    raiseOnClick(*play_, ON_CLICK_PLAY_BUTTON);
}

void FormChallenge::iniData(const rt::Value& params) {
    const std::string winnerName = params[0].textOr();
    const auto players = EngineGlobal::module_get_challenge().challenge().players();
    const bool decided = !winnerName.empty();
    // An unknown name leaves this empty: the cards still take the quick slide and "vs" still
    // fades, but no winner is shown.
    const auto winner = decided ? findPlayer(players, winnerName) : std::nullopt;

    rt::Tween slide{.time = 1, .easing = rt::Easing::easeOutBounce};
    if (decided) {
        slide = {.time = 0.5, .easing = rt::Easing::easeInQuart};
        rt::tween(*clipOf(*form_, "vs"), {.alpha = 0, .time = slide.time, .easing = slide.easing}).detach();
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // With fewer than two players the spare card keeps its drawn look and still slides in.
        if (i < players.size()) {
            EngineGlobal::gallery_manager().getImage(clipOf(*cards_[i], "avatar"),
                                                     players[i].avatar_160x280());
            textOf(*cards_[i], "user_name")->setText(players[i].nickname());
        }
        slide.x = cards_[i]->x() + SLIDES[i];
        // Set for the last card alone, so showWinner() runs once. Both slides take equally long,
        // so the first card has arrived as well.
        if (winner && i + 1 == cards_.size()) slide.onComplete = [this, winner] { showWinner(*winner); };
        events_ += rt::tween(*cards_[i], slide);
    }
}

void FormChallenge::showWinner(std::size_t winner) {
    // Any index but 0 means the second card, which keeps the choice within the two cards there
    // are.
    rt::MovieClip& won = *cards_[winner == 0 ? 0 : 1];
    rt::MovieClip& lost = *cards_[winner == 0 ? 1 : 0];
    events_ += rt::tween(won, {.x = WINNER_X, .time = 0.5, .easing = rt::Easing::easeOutSine});
    events_ += rt::tween(lost, {.x = WINNER_X,
                                .scaleX = 0.1,
                                .scaleY = 0.1,
                                .rotation = 360,
                                .alpha = 0,
                                .time = 1,
                                .easing = rt::Easing::easeOutBack});
}

}  // namespace engine
