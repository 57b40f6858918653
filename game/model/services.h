#pragma once

#include <string>

#include "runtime/display/movie_clip.h"

// What the game's screens ask of the framework, in the game's own terms.
namespace game {

/// "level_times_" and 3 make "level_times_3".
std::string numbered(std::string_view prefix, int number);

/// A variable that the configuration does not declare is reported, and reads as 0.
double numberOf(const std::string& variable);
int wholeNumberOf(const std::string& variable);
void setVariable(const std::string& variable, double value);

/// An empty clip when the libraries have no such symbol.
std::shared_ptr<rt::MovieClip> createGraphic(std::string_view symbol);
void playSound(const std::string& sound);
void reportError(const std::string& text);

/// The view's child "container", which is added when it is missing.
std::shared_ptr<rt::Sprite> containerOf(rt::Sprite& view);
/// Does nothing when the view has no such text field.
void showNumber(const rt::Sprite& view, std::string_view field, double number);

}  // namespace game
