/*
 * Joins an event name, a value and an error id with the id's text, looked up at construction, so a
 * later language change does not alter it.
 */
#include "api/message.h"

#include "api/localization.h"

namespace api {

VerimondApiMessage::VerimondApiMessage(std::string_view event, rt::Value value, int errorId)
    : event_(event),
      value_(std::move(value)),
      errorId_(errorId),
      message_(VerimondApiLocalization::getTranslationById(errorId)) {}

std::string VerimondApiMessage::toString() const {
    return "Event:" + event_ + ", Error ID:" + std::to_string(errorId_) + ", Message:\"" + message_ +
           "\", Value:" + value_.toString();
}

}  // namespace api
