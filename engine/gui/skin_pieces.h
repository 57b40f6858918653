#pragma once

#include "engine/skins/skin_item.h"
#include "runtime/text/text_field.h"

// A skin may lack any piece. These give a blank stand-in for a missing one, which is never on display, so
// that forms and widgets work with what there is.
namespace engine {

std::shared_ptr<rt::MovieClip> skinElement(const SkinItem& skin, std::string_view className);
/// For a piece that skins name in either of two ways.
std::shared_ptr<rt::MovieClip> skinElement(const SkinItem& skin, std::string_view className,
                                           std::string_view otherName);
std::shared_ptr<rt::MovieClip> clipOf(const rt::Sprite& parent, std::string_view name);
std::shared_ptr<rt::TextField> textOf(const rt::Sprite& parent, std::string_view name);
/// Hides the clip that marks a widget's place, and gives its position and size.
rt::Rect takePlaceholder(const rt::Sprite& parent, std::string_view name);

/// One pointer target with the hand cursor.
void makeClickable(rt::Sprite& piece);
/// Whether the piece and its children take the pointer.
void setTakesPointer(rt::Sprite& piece, bool takes);
/// Makes the piece clickable and hears its clicks.
rt::Subscription onClick(rt::Sprite& piece, std::function<void()> handler);

}  // namespace engine
