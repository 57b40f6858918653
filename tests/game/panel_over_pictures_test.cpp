/*
 * Plays the game level by level on a headless host and checks its pictures by geometry and by
 * pixels. One test makes sure that no click zone reaches under the open top panel, the other that
 * the two pictures look alike outside their click zones. The fixture sets up one of two
 * deployments and starts the player; both tests then move on with play() and collect rectangles
 * with zonesOf(). Zones and panel are measured in stage coordinates, and unlikePixelsOutside()
 * does the conversion to device pixels.
 */
#include "api/portal_engine.h"
#include "engine/events/bus.h"
#include "engine/events/engine_event.h"
#include "engine/register.h"
#include "framework/core/model/control_model.h"
#include "framework/framework.h"
#include "game/model/level/difference_clips.h"
#include "game/model/services.h"
#include "host/native/files.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"
#include "runtime/data/settings.h"
#include "runtime/display/stage.h"
#include "tests/player/player.h"
#include "tests/support/headless_test.h"

namespace {

using support::Player;

/// Anti-aliasing may differ this much where the two pictures' rasters meet their neighbours.
constexpr int CHANNEL_TOLERANCE = 8;

// Installed takes xml/default.xml from the packaged files; InAPage runs in a browser and gets the
// engine and the page's settings as replies from the asset server.
enum class Where { Installed, InAPage };

std::string nameOf(const testing::TestParamInfo<Where>& where) {
    return where.param == Where::Installed ? "Installed" : "InAPage";
}

/// The game under the real engine, whose top panel hangs over the top of the stage, with the game
/// settings that each kind of deployment ships.
class PanelOverPicturesTest : public support::HeadlessTest, public testing::WithParamInterface<Where> {
protected:
    // The stage size and the source of the settings have to be in place before start(), which runs
    // the game with them.
    PanelOverPicturesTest() {
        headless.resize({960, 720, 1});
        if (GetParam() == Where::InAPage) {
            embedInPage();
        } else {
            headless.packagedFiles["xml/default.xml"] = readProjectFile("xml/default.xml");
        }
        engine::registerEngine();
        player.start();
    }

    void embedInPage() {
        // The content is arbitrary, since instantiate below ignores its argument and creates the
        // linked-in PortalEngine. The digest is taken of the plain bytes, while the reply carries
        // them compressed.
        const rt::Bytes code = rt::toBytes("the engine's module");
        headless.playBrowser("https://games.example/fernquill/fernquill.wasm",
                             "https://games.example/fernquill/");
        headless.editFacts().engineDigest = rt::sha256Hex(code);
        headless.http().reply(rt::settings().assetServer + "/api/engine/", rt::compress(code));
        headless.http().reply(rt::settings().assetServer + "/api/xml/games/",
                              readProjectFile("host/web/page/game_settings.xml"));
        headless.modules().instantiate = [](auto&) { return rt::createClass<api::PortalEngine>("Engine"); };
    }

    static std::string readProjectFile(const std::string& path) {
        return std::string(rt::asText(host::readFile(std::string(PROJECT_FOLDER) + "/" + path).value()));
    }

    void play(int level) {
        game::setVariable("current_level", level);
        // The previous level's screen may still report RUNNING, so the old view is remembered and
        // the wait needs both a new view and a running screen. Without it a caller could measure
        // the level before.
        const auto old = player.view();
        framework::VerimondFramework::run("game");
        advanceUntil([&] {
            using Model = framework::VerimondFrameworkScreenModel;
            const auto& screens = framework::VerimondFrameworkScreenControlModel::instance();
            return player.view() != old && screens.current_screen_model()->status() == Model::RUNNING;
        });
    }

    /// Where the panel takes clicks once it has come down.
    rt::Rect openPanel() {
        // The pointer at the top edge brings the panel down, and the time that passes next lets it
        // arrive before it is measured.
        hover({100, 1});
        advance(1000);
        rt::Rect covered;
        auto& panel = get("top_panel");
        // Probes a grid and grows the rectangle by each cell whose corner hits the panel, so the
        // result is a bounding box, gaps included. The step is finer downwards because the bottom
        // edge is what matters: a last hit at y = 29.5 gives a bottom of 30.
        for (double y = 0; y < rt::stage().stageHeight(); y += 0.5) {
            for (double x = 0; x < rt::stage().stageWidth(); x += 2) {
                if (panel.pointerTarget(panel.globalToLocal({x, y})))
                    covered = covered.united({x, y, 2, 0.5});
            }
        }
        return covered;
    }

    /// The click zones of every variant of every difference in that picture, in stage coordinates.
    static std::vector<rt::Rect> zonesOf(const rt::Sprite& picture) {
        std::vector<rt::Rect> zones;
        for (int number = 1; number <= game::DIFFERENCE_CLIPS; ++number) {
            // Each picture must hold a clip for every number from 1 to DIFFERENCE_CLIPS, as the
            // result is dereferenced at once.
            rt::MovieClip& clip = *game::findDifference(picture, number, picture.name());
            const int shown = clip.currentFrame();
            for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
                clip.gotoAndStop(frame);
                zones.push_back(game::clickZone(clip).boundsIn(rt::stage()));
            }
            // Measuring steps the clip through its frames, so the one it showed is put back;
            // otherwise a later paint would show the last variant instead of the level's own.
            clip.gotoAndStop(shown);
        }
        return zones;
    }

    static rt::Sprite& picture(int side) { return get<rt::Sprite>(side == 0 ? "p1" : "p2"); }

    /// The device pixels of the first picture where the screen shows it unlike the second, outside those
    /// stage rectangles; empty when the two agree.
    rt::Rect unlikePixelsOutside(const std::vector<rt::Rect>& skipped) {
        const rt::Canvas& screen = headless.paint();
        const rt::Bytes pixels = screen.readPixels();
        const rt::Matrix toDevice = rt::stage().deviceMatrix();
        const rt::Rect first = toDevice.map(picture(0).boundsIn(rt::stage())).roundedOut();
        // The distance between the pictures' origins in device pixels. With origins at x = 10 and
        // x = 490, pixel 15 of the first is compared with pixel 495 of the second.
        const rt::Point offset =
            toDevice.map(picture(1).localToGlobal({})) - toDevice.map(picture(0).localToGlobal({}));
        const auto channel = [&](rt::Point device, std::size_t index) {
            // Four bytes to a pixel, row after row: on a screen 960 wide, pixel (2, 1) starts at
            // byte (960 + 2) * 4 = 3848.
            const auto row = static_cast<std::size_t>(device.y), column = static_cast<std::size_t>(device.x);
            return pixels[(row * static_cast<std::size_t>(screen.width()) + column) * 4 + index];
        };
        const auto isSkipped = [&](rt::Point device) {
            // The rectangles are in stage coordinates, so the pixel is mapped back, by its centre
            // rather than its corner.
            const rt::Point place = toDevice.inverted().map(device + rt::Point{0.5, 0.5});
            return std::ranges::any_of(skipped, [&](const rt::Rect& rect) { return rect.contains(place); });
        };
        rt::Rect unlike;
        for (double y = first.y; y < first.bottom(); ++y) {
            for (double x = first.x; x < first.right(); ++x) {
                const rt::Point one{x, y}, other = one + offset;
                // Zones of the two pictures need not coincide, so a zone over either pixel excuses
                // the pair.
                if (isSkipped(one) || isSkipped(other)) continue;
                for (std::size_t index = 0; index < 3; ++index) {
                    // The bytes become int before the subtraction, so 3 - 10 is -7 and does not
                    // wrap. A difference of 8 still passes and 9 marks the pixel; alpha is not
                    // compared.
                    if (std::abs(channel(one, index) - channel(other, index)) > CHANNEL_TOLERANCE) {
                        unlike = unlike.united({x, y, 1, 1});
                        break;
                    }
                }
            }
        }
        return unlike;
    }

    // Built from the base's headless host, which exists before this member and outlives it.
    Player player{headless};
};

TEST_P(PanelOverPicturesTest, NoDifferenceLiesUnderTheOpenPanel) {
    const rt::Rect strip = openPanel();
    // An empty strip would intersect no zone and let the test pass without having checked
    // anything.
    ASSERT_GT(strip.bottom(), 20) << "the panel did not come down";
    for (int level = 1; level <= game::wholeNumberOf("amount_levels"); ++level) {
        play(level);
        for (int side = 0; side < 2; ++side) {
            for (const rt::Rect& zone : zonesOf(picture(side))) {
                EXPECT_TRUE(zone.intersected(strip).empty())
                    << "level " << level << ": the zone at " << zone.x << ", " << zone.y
                    << " reaches under the panel, which comes down to " << strip.bottom();
            }
        }
    }
}

TEST_P(PanelOverPicturesTest, OnlyTheDifferencesTellThePicturesApart) {
    engine::raiseEvent(
        engine::EngineEvent::USER_IS_LOGINED,
        rt::Map{{"user_session_id", "session-1"}, {"user_profile", rt::Map{{"nickname", "Bramble"}}}});
    // The panel's handle and the line between the pictures are plainly no part of either.
    waitFor("handle");
    get("handle").setVisible(false);
    for (int level = 1; level <= game::wholeNumberOf("amount_levels"); ++level) {
        play(level);
        // Away from the pictures, where the panel closes and the cursor marks hide.
        hover(get("btn_hint"));
        advance(3000);
        get("mc_divider").setVisible(false);
        std::vector<rt::Rect> zones;
        for (int side = 0; side < 2; ++side) {
            // The margin of one unit keeps edge pixels whose centres fall just outside a zone from
            // counting as unlike.
            for (const rt::Rect& zone : zonesOf(picture(side))) zones.push_back(zone.inflated(1));
        }
        const rt::Rect unlike = unlikePixelsOutside(zones);
        EXPECT_TRUE(unlike.empty()) << "level " << level << ": the pictures differ from device pixel "
                                    << unlike.x << ", " << unlike.y << " to " << unlike.right() << ", "
                                    << unlike.bottom();
        // nameOf() reads only the parameter, so the index 0 is a filler. Level 3 in a page gives
        // "level_3_InAPage".
        screenshot("level_" + std::to_string(level) + "_" + nameOf({GetParam(), 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(, PanelOverPicturesTest, testing::Values(Where::Installed, Where::InAPage), nameOf);

}  // namespace
