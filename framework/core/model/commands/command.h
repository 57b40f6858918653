#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/model/commands/screen_commands.h"

namespace framework {

/// One action while it runs. Its parameters are resolved as they are read.
struct Call {
    /// A missing parameter reads "undefined".
    std::string text(std::size_t position) const { return given(position).value_or("undefined"); }
    std::optional<std::string> given(std::size_t position) const;
    /// Also nothing for an empty one.
    std::optional<std::string> filled(std::size_t position) const;
    /// The fallback when it is missing or no number; an empty one reads 0.
    double number(std::size_t position, double fallback) const;
    /// The children of the view that the first parameter lists. Throws `rt::Error` when it is malformed.
    std::vector<VerimondFrameworkScreenCommands::Child> children() const;

    /// The command word as messages spell it.
    std::string title() const;
    void warn(std::string_view failure) const;
    void warnOfParams(std::string_view failure) const;

    const VerimondFrameworkActionStructure& action;
    VerimondFrameworkAbstractScreenModel* model;
    rt::Sprite* view;
};

/// A command reports its failure itself, or by throwing `rt::Error`.
namespace commands {

void goToScreen(const Call& call);
void callFunction(const Call& call);
void setVariable(const Call& call);
void playMovie(const Call& call);
void stopMovie(const Call& call);
void tweener(const Call& call);

void playSound(const Call& call);
void stopSound(const Call& call);
void stopAllSounds(const Call& call);
void playMusic(const Call& call);
void stopMusic(const Call& call);
void stopAllMusics(const Call& call);

void sendImageGallery(const Call& call);
void printImage(const Call& call);
void saveImage(const Call& call);
void sendSet(const Call& call);
void navigateTo(const Call& call);
void unlockMedal(const Call& call);
void sendScore(const Call& call);

}  // namespace commands
}  // namespace framework
