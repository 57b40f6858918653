/*
 * Writes and reads the envelopes that carry remote calls and their replies. Both kinds share one
 * layout: a version, headers, then messages made of a target, a response name and a body. For a
 * call these hold the operation, the id and the argument list; for a reply the id moves into the
 * target, with a suffix that tells success from fault. The decoders first read the whole envelope
 * into messages and then translate those.
 */
#include "runtime/data/remoting_envelope.h"

#include "runtime/data/amf/amf0_reader.h"
#include "runtime/data/amf/amf3_writer.h"
#include "runtime/data/error.h"

namespace rt {

namespace {

constexpr std::uint32_t VERSION = 3;
constexpr std::string_view ON_RESULT = "/onResult";
constexpr std::string_view ON_STATUS = "/onStatus";

struct Message {
    std::string target;
    std::string response;
    Value body;
};

std::string readName(ByteReader& in) {
    return in.readUtf8(in.readUnsigned(2));
}

Value readBody(ByteReader& in, ReadBudget& budget) {
    // As the length is ignored, the end of a body is known only by reading its value to the end.
    in.readBytes(4);  // the length, which senders may leave unknown
    return Amf0Reader(in, budget).read();
}

std::vector<Message> readMessages(ByteView bytes) {
    ByteReader in(bytes);
    // One budget covers the headers and bodies of the whole envelope, so splitting the data over
    // many messages does not renew it.
    ReadBudget budget;
    if (in.readUnsigned(2) > VERSION) throw Error("not a remoting envelope");
    for (std::uint32_t headers = in.readUnsigned(2); headers > 0; --headers) {
        // Headers are dropped, but they must be read in full to find where the next item starts.
        readName(in);
        in.readByte();  // whether the header must be understood
        readBody(in, budget);
    }
    std::vector<Message> messages;
    for (std::uint32_t count = in.readUnsigned(2); count > 0; --count) {
        // Braces evaluate their items from left to right, which the order on the wire requires.
        // The arguments of an ordinary function call would have no such guarantee.
        messages.push_back({readName(in), readName(in), readBody(in, budget)});
    }
    return messages;
}

Bytes startEnvelope(std::size_t messageCount) {
    Bytes out;
    appendUnsigned(out, VERSION, 2);
    appendUnsigned(out, 0, 2);  // no headers
    appendUnsigned(out, messageCount, 2);
    return out;
}

void appendWithLength(Bytes& out, ByteView bytes, std::size_t lengthBytes) {
    appendUnsigned(out, bytes.size(), lengthBytes);
    appendBytes(out, bytes);
}

void appendMessage(Bytes& out, std::string_view target, std::string_view response, ByteView body) {
    appendWithLength(out, asBytes(target), 2);
    appendWithLength(out, asBytes(response), 2);
    appendWithLength(out, body, 4);
}

/// Common servers start a fresh reader at each switch to AMF3, so no value may refer to an earlier one.
void appendAmf3Values(Bytes& body, const List& values) {
    for (const Value& value : values) {
        body.push_back(static_cast<std::uint8_t>(Amf0Marker::Amf3Value));
        Amf3Writer(body).write(value);
    }
}

}  // namespace

Bytes encodeRemotingCalls(const std::vector<RemotingCall>& calls) {
    Bytes out = startEnvelope(calls.size());
    for (const RemotingCall& call : calls) {
        // The list itself is AMF0: a marker, a four-byte count, then each argument behind its own
        // switch to AMF3.
        Bytes body{static_cast<std::uint8_t>(Amf0Marker::StrictArray)};
        appendUnsigned(body, call.arguments.size(), 4);
        appendAmf3Values(body, call.arguments);
        appendMessage(out, call.operation, call.id, body);
    }
    return out;
}

std::vector<RemotingCall> decodeRemotingCalls(ByteView bytes) {
    std::vector<RemotingCall> calls;
    for (const Message& message : readMessages(bytes)) {
        if (!message.body.isList()) throw Error("the arguments of a remote call are not a list");
        calls.push_back({message.target, message.response, message.body.list()});
    }
    return calls;
}

Bytes encodeRemotingReplies(const std::vector<RemotingReply>& replies) {
    Bytes out = startEnvelope(replies.size());
    for (const RemotingReply& reply : replies) {
        Bytes body;
        // A reply's body is the bare value, without the array that surrounds the arguments of a
        // call.
        appendAmf3Values(body, List(1, reply.value));
        // The reply to "/1" goes to "/1/onResult" or "/1/onStatus".
        appendMessage(out, reply.id + std::string(reply.isFault ? ON_STATUS : ON_RESULT), "null", body);
    }
    return out;
}

std::vector<RemotingReply> decodeRemotingReplies(ByteView bytes) {
    std::vector<RemotingReply> replies;
    for (const Message& message : readMessages(bytes)) {
        const bool isFault = message.target.ends_with(ON_STATUS);
        // Any other target is debugging output of the server.
        if (isFault || message.target.ends_with(ON_RESULT)) {
            // Cutting at the last slash turns "/1/onResult" back into "/1", the id of the call.
            replies.push_back({message.target.substr(0, message.target.rfind('/')), isFault, message.body});
        }
    }
    return replies;
}

}  // namespace rt
