#pragma once

#include "host/headless/scripted_http.h"
#include "runtime/data/remoting_envelope.h"

namespace support {

/// A gateway that answers what the test says, with the settings leading to it.
class ScriptedPortal {
public:
    static inline const std::string ADDRESS = "https://gateway.example/amf";

    explicit ScriptedPortal(host::ScriptedHttp& http);

    /// Serves again after the test has scripted a failure, or with another delay.
    void serve(double delay = 0);
    /// By the method's name on the wire. A method without an answer gets the session error.
    void answer(const std::string& method, const rt::Value& value, int code = 0);
    /// The arguments of each call of that method.
    std::vector<rt::List> callsOf(std::string_view method) const;

    /// Whole replies, by method.
    rt::Map replies;
    std::vector<rt::RemotingCall> calls;

private:
    host::ScriptedHttp& http_;
};

}  // namespace support
