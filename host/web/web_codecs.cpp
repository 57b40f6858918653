#include "host/web/web_codecs.h"

#include "host/web/bridge.h"
#include "runtime/data/codecs.h"
#include "runtime/data/xml.h"

namespace host {

namespace {

class WebCodecs final : public rt::Codecs {
public:
    void parseXml(std::string_view text, rt::XmlBuilder& builder) const override {
        // Tokens that each end in a zero, which XML cannot hold. Their first character tells their kind.
        const rt::Value tokens = js::call("parseXml", {}, rt::asBytes(text));
        for (std::string_view rest = rt::asText(tokens.bytes()); !rest.empty();) {
            const char kind = rest.front();
            const std::string_view token = rest.substr(1, rest.find('\0') - 1);
            rest.remove_prefix(token.size() + 2);
            if (kind == '<') builder.open(std::string(token));
            if (kind == '>') builder.close();
            if (kind == '"') builder.addText(token);
            if (kind == '@') {
                const std::size_t sign = token.find('=');
                builder.addAttribute(std::string(token.substr(0, sign)), std::string(token.substr(sign + 1)));
            }
        }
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
