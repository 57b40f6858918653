#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/sprite.h"

namespace framework {

/// The framework's bus. Creating it boots the framework: containers, diagnostics, configuration,
/// localization, asset store, the configuration's lists and last the game's main class.
class VerimondFrameworkCore final : public rt::Object, public rt::EventDispatcher {
public:
    /// Needs the start-up parameters and the display root in the registry.
    static VerimondFrameworkCore& instance();

    static void run(const std::optional<std::string>& screenName = std::nullopt);
    static void clearMovie(rt::Sprite& container) { container.removeChildren(); }

private:
    VerimondFrameworkCore() = default;

    void boot();
    void startDiagnostics();
    void loadConfiguration();
    void loadLocalization();
    void loadDepositary();
    void startGame();
    /// Takes the first step now and the rest on later frames; a step that is not done yet, as its false
    /// says, is taken again on the next.
    void buildInTurns(std::vector<std::function<bool()>> steps);
    /// Reads the default screen's art and its gate's ahead, a slice a turn, before the game shows them.
    void readFirstScreenThenStart();
    void readThenStart(std::vector<std::string> art);
    void createMainClass();

    rt::Subscriptions subscriptions_;
    std::shared_ptr<void> mainClass_;
};

}  // namespace framework
