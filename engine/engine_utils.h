/*
 * Gives the engine its own names for two helpers, and one logger object shared program-wide.
 */
#pragma once

#include "api/utils/fire_bug_console.h"
#include "api/utils/logger.h"
#include "runtime/data/url.h"

namespace engine {

using URL = rt::URL;
using FireBugConsole = api::FireBugConsole;

inline api::Logger EngineGlobalTrace;

}  // namespace engine
