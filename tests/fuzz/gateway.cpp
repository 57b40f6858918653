#include "portal/gateway/gateway.h"

#include "host/native/native_codecs.h"
#include "runtime/data/error.h"
#include "runtime/data/remoting_envelope.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

/// No fuzzer could find a signature. With these digests the right one is always the empty text, and a session
/// or login hash is stored as its own bytes in hexadecimal.
class TransparentCodecs final : public rt::Codecs {
public:
    rt::Bytes md5(rt::ByteView /*bytes*/) const override { return {}; }
    rt::Bytes sha256(rt::ByteView bytes) const override { return {bytes.begin(), bytes.end()}; }

    void parseXml(std::string_view text, rt::XmlBuilder& builder) const override {
        real_->parseXml(text, builder);
    }
    rt::Bytes compress(rt::ByteView bytes) const override { return real_->compress(bytes); }
    rt::Bytes decompress(rt::ByteView bytes, std::size_t maxSize) const override {
        return real_->decompress(bytes, maxSize);
    }
    rt::Bytes secureRandomBytes(std::size_t count) const override { return real_->secureRandomBytes(count); }

private:
    const std::unique_ptr<rt::Codecs> real_ = host::makeNativeCodecs();
};

/// Something for every operation to find. Ann's password is "acorns", hashed at the lowest cost.
constexpr const char* CONTENTS = R"(
    INSERT INTO accounts (id, nickname, password_hash, country, avatar) VALUES (2, 'Bob', '', '', 'owl'), (1, 'Ann',
        '$argon2id$v=19$m=8,t=1,p=1$1maSuDD16zjX6GxgbsjfwQ$0SO3mHpMszPUXOsro4w7CymxC7d4soy6cq9YcPUuXcI',
        'ua', 'fox');
    INSERT INTO sessions VALUES (lower(hex('session')), 1);
    INSERT INTO login_hashes VALUES (lower(hex('hash')), 2, 1e15);
    INSERT INTO scores VALUES ('fernquill-board-1', 2, 500, NULL, 0);
    INSERT INTO challenges VALUES ('challenge', 'fernquill-board-1', 2, 500, 1, NULL);
    INSERT INTO medals VALUES (2, 'fernquill-medal-1');
    INSERT INTO shared_items VALUES ('set', 'set', NULL, '', 'data', NULL),
        ('level', 'level', 2, 'Title', 'data', NULL), ('avatar', 'avatar', 1, '', 'data', NULL);
)";

void fill(portal::Records& records) {
    portal::Transaction transaction(records);
    transaction.database.runScript(CONTENTS);
    transaction.accounts.updateSkeletons();
    transaction.commit();
}

}  // namespace

void gateway(rt::ByteView input) {
    rt::installCodecs(std::make_unique<TransparentCodecs>());
    portal::Records records(":memory:", [] { return portal::Time(std::chrono::days(10)); });
    fill(records);

    rt::Bytes answer;
    try {
        answer = portal::answerCalls(input, "http://127.0.0.1", rt::settings(), records);
    } catch (const rt::Error&) {
        return;
    }
    require(rt::decodeRemotingReplies(answer).size() == rt::decodeRemotingCalls(input).size(),
            "every call has its reply");
}

}  // namespace fuzz
