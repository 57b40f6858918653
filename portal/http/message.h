#pragma once

#include <map>
#include <string>

namespace portal {

struct Request {
    /// A post is known to come from the portal's own pages or from a program, not from another site's page.
    bool isPost = false;
    /// "http://" and the name by which the caller reached the portal.
    std::string origin;
    /// Decoded.
    std::string path;
    /// Of the query and of a posted form.
    std::multimap<std::string, std::string> parameters;
    std::string acceptLanguage;
    std::string_view body;

    /// Empty when absent.
    std::string parameter(const std::string& name) const {
        const auto found = parameters.find(name);
        return found == parameters.end() ? std::string() : found->second;
    }
};

struct Response {
    static constexpr int OK = 200;
    static constexpr int BAD_REQUEST = 400;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int LENGTH_REQUIRED = 411;
    static constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
    static constexpr int SERVER_ERROR = 500;

    int status = OK;
    std::string contentType;
    std::string body;
};

}  // namespace portal
