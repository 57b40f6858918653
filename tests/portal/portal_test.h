/*
 * Gives the portal tests a fixture with a running portal, an HTTP client and helpers for both. A
 * gateway call is built and signed by sign or gameCall, packed by envelope, posted by send and
 * decoded into a reply. Other helpers fetch pages and pictures, or read the database directly to
 * check what a request left behind.
 */
#pragma once

#include <httplib.h>

#include "runtime/data/digest.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/display/bitmap.h"
#include "tests/portal_support/test_portal.h"
#include "tests/support/headless_test.h"

namespace support {

inline const std::string BOARD = "fernquill-board-1";
inline const std::string MEDAL = "fernquill-medal-3";
inline const std::string GAME_INFO = R"({"game_name":"fernquill"})";
inline const std::string LOGIN_HASH = "0123456789abcdef0123456789abcdef";

/// Speaks to the portal over HTTP, without the engine.
class PortalTest : public HeadlessTest {
protected:
    /// Appends the signature over `signedText`.
    static rt::RemotingCall sign(const std::string& operation, rt::List arguments,
                                 const std::string& signedText) {
        // "Game.getScore" gives "getScore"; a name without a dot is kept whole, since npos + 1
        // wraps to 0.
        const std::string method = operation.substr(operation.find('.') + 1);
        // getChallenge is signed with the suffix of getSet, every other method with its own.
        const std::string suffix = rt::settings().signingSuffix(method == "getChallenge" ? "getSet" : method);
        // The signature goes in last, after the caller's arguments.
        arguments.emplace_back(rt::md5Hex(signedText + suffix));
        return {"Default_Models_Amf_" + operation, "/1", std::move(arguments)};
    }

    static std::string envelope(const std::vector<rt::RemotingCall>& calls) {
        return std::string(rt::asText(rt::encodeRemotingCalls(calls)));
    }

    static rt::RemotingReply send(httplib::Client& to, const rt::RemotingCall& call) {
        const auto answer = to.Post("/gateway", envelope({call}), "application/x-amf");
        return rt::decodeRemotingReplies(rt::asBytes(answer ? answer->body : "")).at(0);
    }

    /// A call of the game service that signs the site, the session and then `signedText`.
    static rt::RemotingCall gameCall(const std::string& method, const std::string& session,
                                     rt::List arguments, const std::string& signedText = "") {
        // Site, session and game info precede the caller's arguments. Of those arguments, only
        // what is repeated in signedText is covered by the signature.
        arguments.insert(arguments.begin(), {"oxtavel", session, GAME_INFO});
        return sign("Game." + method, std::move(arguments), "oxtavel" + session + signedText);
    }

    rt::Value ask(const rt::RemotingCall& call) { return send(client, call).value; }

    std::string keyOf(const std::string& subject) {
        return portal.query("SELECT key FROM submit_keys WHERE subject = '" + subject + "'")
            .at(0)["key"]
            .toString();
    }

    /// Every row of every table.
    rt::List everything() {
        rt::List tables;
        // Table names come from the schema, so a table added later is compared without a change
        // here.
        for (const rt::Value& table : portal.query("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
            tables.emplace_back(portal.query("SELECT * FROM " + table["name"].toString()));
        }
        return tables;
    }

    /// Throws, which fails the test, when there is no answer.
    httplib::Response fetch(const std::string& address, const httplib::Headers& headers = {}) {
        // Takes a path or a full address as found in replies, from which the portal's own address
        // is cut off.
        const auto answer =
            client.Get(address.substr(address.starts_with("/") ? 0 : portal.address().size()), headers);
        if (!answer) throw std::runtime_error("no answer from " + address);
        return *answer;
    }

    /// "40x40", from the header of the PNG file at that address.
    std::string pictureSize(const rt::Value& address) {
        const std::string png = fetch(address.toString()).body;
        if (!png.starts_with("\x89PNG")) return "no picture";
        // PNG stores width at byte 16 and height at byte 20 as four big-endian bytes. The lower
        // two are enough below 65536: 2 and 4 give 2 * 256 + 4 = 516.
        const auto side = [&](int at) {
            return std::to_string(rt::asBytes(png)[at] * 256 + rt::asBytes(png)[at + 1]);
        };
        return side(18) + "x" + side(22);
    }

    static rt::Bytes png(int width, int height) {
        return rt::BitmapData(width, height, {0x5f9a46}).encodePng();
    }

    // Must stay above client, whose initializer reads the portal's address.
    TestPortal portal{tempFolder(), headless.http()};
    httplib::Client client{portal.address()};
};

}  // namespace support
