/*
 * Implements the runtime's codecs with pugixml for XML, zlib for compression and OpenSSL for
 * digests and random bytes. The class holds no state, and library failures come out as
 * `rt::Error`. XML is parsed into a whole document first and then replayed into the builder, so
 * malformed text fails before the builder has received anything.
 */
#include "host/native/native_codecs.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "runtime/data/codecs.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/data/xml.h"

namespace host {

namespace {

// The builder refuses deep nesting, which bounds this recursion too. Texts are checked because a character
// reference can name a code that is no character.
void feedChildren(const pugi::xml_node& parent, rt::XmlBuilder& builder) {
    for (const pugi::xml_node& node : parent.children()) {
        // With the options used below, pugixml drops comments, declarations and processing
        // instructions, so what is no element here is plain text or CDATA.
        if (node.type() != pugi::node_element) {
            builder.addText(rt::toValidUtf8(node.value()));
            continue;
        }
        builder.open(node.name());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            builder.addAttribute(attribute.name(), rt::toValidUtf8(attribute.value()));
        }
        feedChildren(node, builder);
        builder.close();
    }
}

rt::Bytes digest(const EVP_MD* algorithm, rt::ByteView bytes) {
    // Sized by the algorithm, 16 bytes for MD5 and 32 for SHA-256, so OpenSSL need not report the
    // length.
    rt::Bytes result(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    if (EVP_Digest(bytes.data(), bytes.size(), result.data(), nullptr, algorithm, nullptr) != 1) {
        throw rt::Error("the digest is not available on this system");
    }
    return result;
}

class NativeCodecs : public rt::Codecs {
public:
    void parseXml(std::string_view text, rt::XmlBuilder& builder) const override {
        // As a fragment, text outside the root reaches the builder instead of being dropped unseen.
        constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment;
        pugi::xml_document document;
        // The options also keep text that is only white space, which pugixml would otherwise drop.
        const auto result = document.load_buffer(text.data(), text.size(), OPTIONS, pugi::encoding_utf8);
        if (!result) {
            const std::string_view before = text.substr(0, static_cast<std::size_t>(result.offset));
            const auto line = std::count(before.begin(), before.end(), '\n') + 1;
            throw rt::Error("malformed XML in line " + std::to_string(line) + ": " + result.description());
        }
        feedChildren(document, builder);
    }

    rt::Bytes compress(rt::ByteView bytes) const override {
        // The bound covers the worst case, so data that does not shrink fits too. zlib then sets
        // `size` to the length really used, and the result is cut to it.
        uLongf size = compressBound(bytes.size());
        rt::Bytes result(size);
        if (::compress(result.data(), &size, bytes.data(), bytes.size()) != Z_OK) {
            throw rt::Error("the data could not be compressed");
        }
        result.resize(size);
        return result;
    }

    rt::Bytes decompress(rt::ByteView bytes, std::size_t maxSize) const override {
        z_stream stream{};
        stream.next_in = bytes.data();
        stream.avail_in = static_cast<uInt>(bytes.size());
        int status = inflateInit(&stream);
        // Frees zlib's state on every way out, including the throws below.
        const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);

        rt::Bytes result;
        std::array<std::uint8_t, 16384> chunk;
        while (status == Z_OK) {
            stream.next_out = chunk.data();
            stream.avail_out = chunk.size();
            status = inflate(&stream, Z_NO_FLUSH);
            // Tested before the chunk is added, so `result` never grows past `maxSize`, however
            // far a small input would expand.
            if (stream.total_out > maxSize) throw rt::Error("the compressed data is too large");
            // `next_out` points just past what this round wrote, so a chunk that is partly filled
            // adds only its new bytes.
            result.insert(result.end(), chunk.data(), stream.next_out);
        }
        // Input that is cut short ends up here too: `inflate` can make no more progress, returns
        // something other than `Z_OK` and so ends the loop. Bytes after the end of the stream are
        // ignored.
        if (status != Z_STREAM_END) throw rt::Error("the compressed data is damaged");
        return result;
    }

    rt::Bytes md5(rt::ByteView bytes) const override { return digest(EVP_md5(), bytes); }

    rt::Bytes sha256(rt::ByteView bytes) const override { return digest(EVP_sha256(), bytes); }

    rt::Bytes secureRandomBytes(std::size_t count) const override {
        rt::Bytes bytes(count);
        // Anything but 1 means failure, and then no bytes are handed out.
        if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
            throw rt::Error("the system has no secure random numbers");
        }
        return bytes;
    }
};

}  // namespace

std::unique_ptr<rt::Codecs> makeNativeCodecs() {
    return std::make_unique<NativeCodecs>();
}

void installNativeCodecs() {
    // Ownership passes to the runtime.
    rt::installCodecs(makeNativeCodecs());
}

}  // namespace host
