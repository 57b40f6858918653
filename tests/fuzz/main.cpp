/*
 * Runs one reader of outside bytes under libFuzzer. At start-up the first argument picks a target
 * from the table and the pick is kept for the whole run; each input then goes to that target. All
 * inputs share one headless host, so its log and its list of requests are emptied after each of
 * them.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets.h"

namespace {

struct Target {
    /// Also the name of its folder in corpus/.
    std::string_view name;
    void (*run)(rt::ByteView);
};

constexpr Target TARGETS[] = {
    {"amf3", fuzz::amf3},
    {"envelope", fuzz::envelope},
    {"packed_object", fuzz::packedObject},
    {"store_file", fuzz::storeFile},
    {"xml", fuzz::xml},
    {"site_list", fuzz::siteList},
    {"skin_list", fuzz::skinList},
    {"game_settings", fuzz::gameSettings},
    {"gateway", fuzz::gateway},
    {"pictures", fuzz::pictures},
};

const Target* chosen = nullptr;

}  // namespace

host::HeadlessHost& fuzz::headless() {
    // Never deleted, so no destructor of the host runs when the process exits.
    static auto* const instance = new host::HeadlessHost({.width = 64, .height = 48});
    return *instance;
}

void fuzz::require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "It is not true that %s.\n", claim);
    std::abort();
}

// libFuzzer leaves the words that start with "--" to the program.
extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
    for (const Target& target : TARGETS) {
        // Only the first word after the program's name is compared: "--xml" picks the row "xml".
        if (*count > 1 && (*words)[1] == "--" + std::string(target.name)) chosen = &target;
    }
    if (!chosen) {
        std::fputs("usage: fernquill-fuzz --TARGET [libFuzzer's arguments]\n", stderr);
        std::exit(2);
    }
    fuzz::headless().playBrowser();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run({data, size});
    fuzz::headless().logLines.clear();
    fuzz::headless().http().requests.clear();
    return 0;
}
