/*
 * Holds the one installed set of codecs; installing another destroys it, and references from
 * `codecs()` with it.
 */
#include "runtime/data/codecs.h"

#include "runtime/data/error.h"

namespace rt {

namespace {

std::unique_ptr<Codecs> installed;

}  // namespace

void installCodecs(std::unique_ptr<Codecs> codecs) {
    installed = std::move(codecs);
}

const Codecs& codecs() {
    if (!installed) throw Error("no codecs are installed");
    return *installed;
}

}  // namespace rt
