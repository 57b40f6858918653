#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Splits any text into the parts of an address; a part that is missing or empty is absent.
/// It is too forgiving to decide whom to trust: use web_address.h for that.
class URL {
public:
    using Part = std::optional<std::string>;

    struct UserInfo {
        Part user;
        Part pass;
    };
    struct Query {
        Part raw;                            ///< with its "?"
        std::map<std::string, Part> parsed;  ///< not percent-decoded; a bare key has no value
    };

    explicit URL(std::string_view address);

    /// As much of the address as was understood.
    const Part& url() const { return url_; }
    const Part& scheme() const { return scheme_; }
    const UserInfo& userinfo() const { return userinfo_; }
    const Part& host() const { return host_; }
    /// 0 when absent.
    int port() const { return port_; }
    const Part& path() const { return path_; }
    const Query& query() const { return query_; }
    /// With its "#".
    const Part& fragment() const { return fragment_; }

private:
    Part url_;
    Part scheme_;
    UserInfo userinfo_;
    Part host_;
    int port_ = 0;
    Part path_;
    Query query_;
    Part fragment_;
};

}  // namespace rt
