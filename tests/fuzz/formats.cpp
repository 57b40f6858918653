#include <array>
#include <optional>

#include "runtime/data/amf3.h"
#include "runtime/data/base64.h"
#include "runtime/data/codecs.h"
#include "runtime/data/compression.h"
#include "runtime/data/error.h"
#include "runtime/data/json.h"
#include "runtime/data/packed_object.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/data/text.h"
#include "runtime/data/xml.h"
#include "runtime/data/xml_reader.h"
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

/// The root as XML again; nothing when the reader refuses the text.
template <class Read>
std::optional<std::string> rewritten(Read read) {
    rt::XmlBuilder builder;
    try {
        read(builder);
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    return builder.root().markup();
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

// The browser reads XML with a reader of our own, so where both readers take a text they must agree on it.
void xml(rt::ByteView input) {
    const std::string_view text = rt::asText(input);
    // Every document is refused before it reaches a reader unless it is UTF-8 without zeros.
    if (!rt::isValidUtf8(text) || text.find('\0') != std::string_view::npos) return;
    const auto own = rewritten([&](rt::XmlBuilder& builder) { rt::readXml(text, builder); });
    const auto native = rewritten([&](rt::XmlBuilder& builder) { rt::codecs().parseXml(text, builder); });
    require(!own || !native || *own == *native, "both readers read a document alike");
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
