#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/value.h"

namespace rt {

inline constexpr std::string_view REMOTING_CONTENT_TYPE = "application/x-amf";

struct RemotingCall {
    std::string operation;  ///< "Service.method"
    std::string id;         ///< "/1", "/2" and so on; the reply names it
    List arguments;
};

struct RemotingReply {
    std::string id;
    bool isFault = false;  ///< sent to "onStatus" rather than "onResult"
    Value value;
};

/// Values are written as AMF3. The decoders take AMF0 too, skip headers and throw `Error`.
Bytes encodeRemotingCalls(const std::vector<RemotingCall>& calls);
std::vector<RemotingCall> decodeRemotingCalls(ByteView bytes);
Bytes encodeRemotingReplies(const std::vector<RemotingReply>& replies);
std::vector<RemotingReply> decodeRemotingReplies(ByteView bytes);

}  // namespace rt
