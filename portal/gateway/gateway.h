#pragma once

#include "portal/records/records.h"
#include "runtime/data/settings.h"

namespace portal {

/// Answers an envelope of remote calls, each in a transaction of its own. The addresses in the replies start
/// with `origin`. When the bytes are no envelope, it throws `rt::Error` and changes nothing.
rt::Bytes answerCalls(rt::ByteView envelope, std::string_view origin, const rt::Settings& settings,
                      Records& records);

}  // namespace portal
