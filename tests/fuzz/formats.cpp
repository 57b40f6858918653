#include <array>

#include "runtime/data/amf3.h"
#include "runtime/data/base64.h"
#include "runtime/data/compression.h"
#include "runtime/data/error.h"
#include "runtime/data/json.h"
#include "runtime/data/packed_object.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/store/store.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

/// Only the reader may refuse: whatever it lets through must be fit for every use.
template <class Reader, class Input>
auto readOrNothing(Reader read, const Input& input) -> decltype(read(input)) {
    try {
        return read(input);
    } catch (const rt::Error&) {
        return {};
    }
}

void use(const rt::Value& value) {
    value.toString();
    value.toInt();
    rt::toJson(value);
    // Bytes are compared because not-a-number differs from itself.
    const rt::Bytes written = rt::encodeAmf3(value);
    require(rt::encodeAmf3(rt::decodeAmf3(written)) == written, "a value reads back as it was written");
}

/// A changed byte rarely gets past zlib's checksum, so the input also serves as what was compressed.
std::array<rt::Bytes, 2> plainAndCompressed(rt::ByteView input) {
    return {rt::Bytes(input.begin(), input.end()), rt::compress(input)};
}

}  // namespace

void amf3(rt::ByteView input) {
    use(readOrNothing(rt::decodeAmf3, input));
}

void envelope(rt::ByteView input) {
    for (const rt::RemotingCall& call : readOrNothing(rt::decodeRemotingCalls, input)) use(call.arguments);
    for (const rt::RemotingReply& reply : readOrNothing(rt::decodeRemotingReplies, input)) use(reply.value);
}

void packedObject(rt::ByteView input) {
    use(readOrNothing(rt::uncryptObj, rt::asText(input)));
    for (const rt::Bytes& bytes : plainAndCompressed(input)) {
        use(readOrNothing(rt::uncryptObj, rt::encodeBase64(bytes)));
    }
}

// A store is opened only once, but every flush reads its file again.
void storeFile(rt::ByteView input) {
    rt::Store& store = rt::Store::open("game");
    for (const rt::Bytes& bytes : plainAndCompressed(input)) {
        headless().storage().blobs["game"] = bytes;
        store.set("progress", 7);
        require(store.flush(), "no file keeps the game from saving");
        const rt::Value saved = rt::decodeAmf3(rt::decompress(headless().storage().read("game").value()));
        require(saved["progress"] == rt::Value(7), "the change is in the file");
    }
    headless().advance(0);
}

}  // namespace fuzz
