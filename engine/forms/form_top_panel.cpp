/*
 * Runs a panel that slides open when the pointer nears the top of the stage and closes again
 * afterwards. iniData() decides which parts are visible and then lays them out from the right
 * edge. Pointer moves drive open() and close(), which change the sensitive zone along with the
 * panel's position. Sizes are corrected for the smaller scale used when installed.
 */
#include "engine/forms/form_top_panel.h"

#include "api/actions.h"
#include "api/events.h"
#include "engine/engine.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "runtime/data/number_text.h"
#include "runtime/motion/tween.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

constexpr int SIGN_IN_PHRASE = 189;
constexpr int SIGN_OUT_PHRASE = 190;

// This is 0.5625.
constexpr double INSTALLED_SCALE = 450.0 / 800;
/// The icons sit in a band of this height above the panel's origin.
constexpr double BAND_HEIGHT = 40;
constexpr double WINDOW_HEIGHT = 70;
constexpr double CLOSED_ZONE = 10;
constexpr double INDICATOR_INSET = 11;
constexpr double ICON_GAP = 2;
constexpr double LANGUAGES_GAP = 8;
constexpr double AUTO_CLOSE_MILLISECONDS = 2000;
constexpr rt::Easing EASING = rt::Easing::easeInOutQuart;

// Detached, so a fade runs on without being held in events_ or slide_.
void fade(rt::DisplayObject& part, double alpha) {
    rt::tween(part, {.alpha = alpha, .time = 0.25, .easing = EASING}).detach();
}

}  // namespace

std::vector<std::string> FormTopPanel::art() const {
    std::vector<std::string> classes{"Form7", "SelectedFlagItem"};
    // The language names double as the class names of their flags.
    const auto& flags = EngineDictionary::languages();
    classes.insert(classes.end(), flags.begin(), flags.end());
    return classes;
}

void FormTopPanel::ini() {
    form_ = skinElement(skin_, "Form7");
    if (rt::installed()) scale_ = INSTALLED_SCALE;
    form_->setScale(scale_);

    closedLook_ = clipOf(*form_, "bg");
    // It lies over the game, which must get every click.
    setTakesPointer(*closedLook_, false);
    clipOf(*closedLook_, "bg")->setAlpha(0);
    clipOf(*closedLook_, "open_icon")->setVisible(false);
    textOf(*closedLook_, "txt_profile")->setVisible(false);
    // Cancels the form's scale: 0.5625 * (1 / 0.5625) = 1, so the handle keeps its drawn size.
    clipOf(*closedLook_, "handle")->setScale(1 / scale_);

    profile_ = clipOf(*form_, "profile");
    signIn_ = &addButton(clipOf(*profile_, "btn_login"), SIGN_IN_PHRASE);
    signOut_ = &addButton(clipOf(*profile_, "btn_logout"), SIGN_OUT_PHRASE);
    // Comes after the buttons, since it is handed both of them.
    strip_.emplace(profile_, clipOf(*closedLook_, "indicator"), *signIn_, *signOut_);

    toggles_.push_back(std::make_unique<RadioIconMusic>(clipOf(*form_, "btn_music")));
    toggles_.push_back(std::make_unique<RadioIconSound>(clipOf(*form_, "btn_sound")));
    toggles_.push_back(std::make_unique<RadioIconFullScreen>(clipOf(*form_, "btn_fullscreen")));
    languages_ = std::make_shared<LanguageSelector>(skin_);
    form_->addChild(languages_);
    Form::ini();
}

void FormTopPanel::clearEvents() {
    Form::clearEvents();
    // The timer is not among events_, so it has to be ended separately or it could still close the
    // panel later.
    autoClose_.end();
}

void FormTopPanel::iniData(const rt::Value& params) {
    std::size_t next = 0;
    const auto flag = [&] { return params[next++].toBoolean(); };
    // The order is that of the params, 0 to 5. Each flag() call moves on by one, so a new flag
    // must keep to that order.
    const bool profile = flag(), music = flag(), sound = flag(), language = flag(), pause = flag(),
               fullScreen = flag();

    // Full screen is left out: when it is the only part wanted, its icon appears without a band.
    const bool hasBand = profile || music || sound || language || pause;
    closedLook_->setVisible(hasBand);
    clipOf(*form_, "bg_2")->setVisible(hasBand);
    profile_->setVisible(profile);
    clipOf(*form_, "btn_music")->setVisible(music);
    clipOf(*form_, "btn_sound")->setVisible(sound);
    clipOf(*form_, "btn_pause")->setVisible(pause);
    clipOf(*form_, "btn_fullscreen")->setVisible(fullScreen);
    languages_->setVisible(language && EngineGlobal::game_info().multilanguage());
    // Hidden parts take up no room, so a change of visibility calls for a new layout.
    handlerStageResize();
}

void FormTopPanel::activateForm(std::string_view /*style*/) {
    enableButton(true);
    // The event below reports only later changes, so the present state is asked for here.
    form_->setVisible(!EngineGlobal::engine().modal());
    // A repeated call refreshes the buttons and visibility above but must not subscribe a second
    // time.
    if (std::exchange(active_, true)) return;

    events_ += bus().addEventListener<api::VerimondApiEvent>(
        api::VerimondApiInternalEvent::ENGINE_MODAL_FORM,
        [this](const api::VerimondApiEvent& modal) { form_->setVisible(!modal.value.toBoolean()); });
    events_ += EngineGlobal::stage().addEventListener<rt::PointerEvent>(
        rt::PointerEvent::MOVE, [this](const rt::PointerEvent& move) { handlerPointerMove(move.position); });
    events_ += onClick(*clipOf(*form_, "btn_pause"),
                       [] { EngineGlobal::engine().action({api::VerimondApiActions::PAUSE}); });
    raiseOnClick(*signIn_, ON_CLICK_LOGIN_BUTTON);
    events_ += signOut_->onClick([this] {
        // Dimmed and disabled before the event goes out, so a second click cannot ask to sign out
        // again.
        signOut_->setAlpha(0.5);
        signOut_->setEnabled(false);
        dispatchEvent(FormEvent(ON_CLICK_LOGOUT_BUTTON));
    });
}

void FormTopPanel::handlerStageResize() {
    // The stage width in the form's own units: 450 at a scale of 0.5625 gives 800.
    const double width = EngineGlobal::stage().stageWidth() / scale_;
    clipOf(*form_, "bg_2")->setWidth(width);
    clipOf(*closedLook_, "bg")->setWidth(width);
    clipOf(*closedLook_, "handle")->setX(width / 2);
    clipOf(*closedLook_, "indicator")->setX(width - INDICATOR_INSET);
    form_->setWindow(rt::Rect{0, 0, width, WINDOW_HEIGHT});

    double edge = width;
    // Works from right to left, with the gap to the right of each part. At a width of 800, an icon
    // 30 wide and 24 high lands at x = 800 - 30 - 2 = 768 and y = (-40 - 24) / 2 = -32, in the
    // middle of the band; the next one of that size goes to 736.
    const auto place = [&edge](rt::DisplayObject& part, double gap) {
        if (!part.visible()) return;
        edge = rt::roundHalfUp(edge - part.width() - gap);
        part.setPosition(edge, rt::roundHalfUp((-BAND_HEIGHT - part.height()) / 2));
    };
    // The order decides the places: full screen is outermost and the languages come last, on the
    // left.
    for (const char* icon : {"btn_fullscreen", "btn_pause", "btn_sound", "btn_music"}) {
        place(*clipOf(*form_, icon), ICON_GAP);
    }
    place(*languages_, LANGUAGES_GAP);
}

void FormTopPanel::handlerPointerMove(rt::Point pointer) {
    // The zone alone decides. The handle hangs lower than the closed zone, so a handle that opened the panel
    // too would catch the pointer below the open zone as it slides up, and hold the panel half open.
    if (pointer.y < zoneHeight_) {
        open();
    } else if (!rt::installed()) {
        close();
    }
}

void FormTopPanel::open() {
    // A finger never moves away, so there the panel closes by itself.
    if (rt::installed()) autoClose_ = rt::setTimeout(AUTO_CLOSE_MILLISECONDS, [this] { close(); });
    if (std::exchange(open_, true)) return;
    // The zone grows with the panel. At scale 1 it opens above 10 and stays open until the pointer
    // reaches 40, so small moves near the edge do not make it flicker.
    zoneHeight_ = BAND_HEIGHT / scale_;
    // Runs at the end of the slide, so the closed look stays until the panel has arrived.
    const auto reveal = [this] {
        fade(*closedLook_, 0);
        fade(*profile_, 1);
    };
    slide_ =
        rt::tween(*form_, {.y = BAND_HEIGHT * scale_, .time = 0.5, .easing = EASING, .onComplete = reveal});
}

void FormTopPanel::close() {
    if (!std::exchange(open_, false)) return;
    zoneHeight_ = CLOSED_ZONE / scale_;
    // The reverse of opening: the profile fades at once, and the closed look returns when the
    // panel is back at y = 0.
    fade(*profile_, 0);
    slide_ = rt::tween(
        *form_, {.y = 0, .time = 0.5, .easing = EASING, .onComplete = [this] { fade(*closedLook_, 1); }});
}

}  // namespace engine
