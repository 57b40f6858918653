#include "portal/site.h"

#include "portal/addresses.h"
#include "portal/catalog.h"
#include "portal/gateway/gateway.h"
#include "portal/pages/layout.h"
#include "portal/pages/plain_pages.h"
#include "portal/pages/sign_in_page.h"
#include "runtime/data/error.h"
#include "runtime/data/remoting_envelope.h"

namespace portal {

namespace {

Response gateway(const Site& site, const Request& request) {
    try {
        const rt::Bytes replies =
            answerCalls(rt::asBytes(request.body), request.origin, site.settings, site.records);
        return {Response::OK, std::string(rt::REMOTING_CONTENT_TYPE), std::string(rt::asText(replies))};
    } catch (const rt::Error& error) {
        return {Response::BAD_REQUEST, "text/plain", error.what()};
    }
}

Response file(const Site& site, const Request& request, const std::string& name) {
    const auto found = [&](rt::ByteView content) {
        const char* type = name.ends_with(".css")   ? "text/css"
                           : name.ends_with(".ttf") ? "font/ttf"
                                                    : "image/png";
        return Response{Response::OK, type, std::string(rt::asText(content))};
    };
    if (catalog().files.contains(name)) return found(catalog().files.at(name));
    if (const auto upload = Transaction(site.records, Transaction::Reading).pictures.find(name))
        return found(*upload);
    return Layout(request).notFound();
}

/// A link's path is "/go/GAME/NICKNAME/LINK/", and a nickname may itself hold a "/".
Response link(const Site& site, const Request& request) {
    const auto is = [&](const std::string& id) { return request.path.ends_with("/" + id + "/"); };
    if (is("portal-login")) return signInPage(request, SignInPurpose::SignIn, site.records);
    if (is("portal-registration")) return signInPage(request, SignInPurpose::Join, site.records);
    if (is("portal-forgot_password"))
        return signInPage(request, SignInPurpose::ForgottenPassword, site.records);
    return homePage(request, site.settings.sessionHashSuffix, site.records);
}

}  // namespace

Response Site::operator()(const Request& request) const {
    const std::string& path = request.path;
    if (path == SIGN_IN_PATH) return signInPage(request, SignInPurpose::SignIn, records);
    if (path == JOIN_PATH) return signInPage(request, SignInPurpose::Join, records);
    if (request.isPost) return path == GATEWAY_PATH ? gateway(*this, request) : Layout(request).notFound();

    if (path == "/" || path.starts_with(LINKS_PREFIX)) return link(*this, request);
    if (path == SHARE_PATH) return sharingPage(request);
    if (path.starts_with(FILES_PREFIX)) return file(*this, request, path.substr(FILES_PREFIX.size()));
    if (path.starts_with(SHARED_PREFIX)) {
        return sharedItemPage(request, path.substr(SHARED_PREFIX.size()), servesGame, records);
    }
    return Layout(request).notFound();
}

}  // namespace portal
