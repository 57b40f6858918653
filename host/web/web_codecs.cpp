/*
 * Provides the runtime's codecs in a browser. XML goes to the runtime's own reader, while
 * compression, digests and random bytes are blocking calls over the bridge that answer with raw
 * bytes. A service that fails surfaces as the `rt::Error` thrown by `js::call`. The class adds no
 * state, so one installed object serves the whole program.
 */
#include "host/web/web_codecs.h"

#include "host/web/bridge.h"
#include "runtime/data/codecs.h"
#include "runtime/data/xml_reader.h"

namespace host {

namespace {

class WebCodecs final : public rt::Codecs {
public:
    // The browser's DOMParser, and the walk over what it builds, take many times longer than reading here.
    void parseXml(std::string_view text, rt::XmlBuilder& builder) const override {
        rt::readXml(text, builder);
    }

    rt::Bytes compress(rt::ByteView bytes) const override { return js::call("compress", {}, bytes).bytes(); }

    rt::Bytes decompress(rt::ByteView bytes, std::size_t maxSize) const override {
        return js::call("decompress", {maxSize}, bytes).bytes();
    }

    rt::Bytes md5(rt::ByteView bytes) const override { return js::call("md5", {}, bytes).bytes(); }

    rt::Bytes sha256(rt::ByteView bytes) const override { return js::call("sha256", {}, bytes).bytes(); }

    rt::Bytes secureRandomBytes(std::size_t count) const override {
        return js::call("randomBytes", {count}).bytes();
    }
};

}  // namespace

void installWebCodecs() {
    rt::installCodecs(std::make_unique<WebCodecs>());
}

}  // namespace host
