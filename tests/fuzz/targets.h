#pragma once

#include "host/headless/headless_host.h"

/// Each target hands its input to one reader of outside bytes. An exception that escapes is a finding.
namespace fuzz {

void amf3(rt::ByteView input);
void envelope(rt::ByteView input);
void packedObject(rt::ByteView input);
void storeFile(rt::ByteView input);
void xml(rt::ByteView input);

void siteList(rt::ByteView input);
void skinList(rt::ByteView input);
void gameSettings(rt::ByteView input);

void gateway(rt::ByteView input);
void pictures(rt::ByteView input);

/// One for the whole run, playing a game in a web page.
host::HeadlessHost& headless();
/// Ends the run with a finding unless the claim holds.
void require(bool holds, const char* claim);

}  // namespace fuzz
