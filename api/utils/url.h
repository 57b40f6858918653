#pragma once

#include "runtime/data/url.h"

namespace api {

using URL = rt::URL;

}  // namespace api
