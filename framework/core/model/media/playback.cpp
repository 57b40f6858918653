/*
 * Finds a sound by name for both players; a missing depositary is treated like a missing sound,
 * with a warning and a null result.
 */
#include "framework/core/model/media/playback.h"

#include "framework/core/depositary/depositary.h"
#include "framework/framework.h"
#include "framework/messages.h"

namespace framework {

std::shared_ptr<const rt::Samples> findSound(const std::string& className) {
    VerimondFrameworkDepositary* depositary = VerimondFramework::depositary();
    auto sound = depositary ? depositary->getSound(className) : nullptr;
    if (!sound) reportWarning(Message::MediaMissing, {className});
    return sound;
}

}  // namespace framework
