#pragma once

#include "portal/http/message.h"
#include "portal/records/records.h"

namespace portal {

enum class SignInPurpose { SignIn, Join, ForgottenPassword };

/// The form that signs a player in or makes an account. Once it is posted and accepted, the game that put its
/// login hash into the address may fetch a session. The browser itself is never signed in.
Response signInPage(const Request& request, SignInPurpose purpose, Records& records);

}  // namespace portal
