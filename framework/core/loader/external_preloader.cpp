#include "framework/core/loader/external_preloader.h"

#include "api/api.h"
#include "api/localization.h"
#include "framework/core/core.h"
#include "framework/core/structure/translator.h"
#include "framework/framework.h"
#include "framework/ini_params.h"
#include "framework/messages.h"
#include "runtime/data/error.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"

namespace framework {
namespace {

/// There is no bus yet.
void logFailure(Message code, const rt::Error& failure) {
    rt::trace("ERROR:  " + VerimondFrameworkMessages::getMessage(code, {failure.what()}));
}

std::vector<std::string> readLanguages(const std::string& text) {
    try {
        const rt::Value list = parseQuotedJson(text);
        if (!list.isList()) throw rt::Error("The languages are not a list");
        std::vector<std::string> codes;
        for (const rt::Value& code : list.list()) codes.push_back(code.toString());
        return codes;
    } catch (const rt::Error& failure) {
        logFailure(Message::BadFormat, failure);
        return {std::string(api::LanguageCodes::ENG)};
    }
}

}  // namespace

VerimondFrameworkExternalPreloader::VerimondFrameworkExternalPreloader(rt::ByteView iniParams,
                                                                       rt::Stage* stage) {
    std::shared_ptr<VerimondFrameworkIniParams> params;
    try {
        params = std::make_shared<VerimondFrameworkIniParams>(rt::parseXml(rt::asText(iniParams)));
    } catch (const rt::Error& failure) {
        logFailure(Message::IniParamsUnreadable, failure);
        return;
    }
    VerimondFramework::setParam(VerimondFramework::FRAMEWORK_INI_PARAMS, params);
    // The facade chooses the start language from this list.
    api::VerimondApiLocalization::setLanguages(readLanguages(params->languages().value_or("")));

    initialised_ = api::VerimondApi::addEventListener(api::VerimondApiEvent::API_INITIALISED, [this, stage] {
        VerimondFramework::setParam(VerimondFramework::FRAMEWORK_STAGE,
                                    rt::share(stage ? *stage : rt::stage()));
        // The facade is initialised by the press that closes the engine's start-up screen, which is answered
        // sooner if the boot starts on a turn of its own.
        booting_ = rt::setTimeout(0, [] { VerimondFrameworkCore::instance(); });
    });
    // The facade's start wants a turn of its own, as reading the parameters does: in a browser, each turn
    // also compiles what runs in it for the first time.
    starting_ = rt::afterFramesAlone(1, [params, stage] {
        api::VerimondApi::ini(stage, params->portal(), params->partner(), params->name(),
                              params->multilanguage(), true, params->debug());
    });
}

}  // namespace framework
