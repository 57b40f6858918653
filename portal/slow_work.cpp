#include "portal/slow_work.h"

#include <algorithm>
#include <semaphore>
#include <thread>

namespace portal {

namespace {

std::counting_semaphore<>& turns() {
    // A quarter of the processors: the game and the quick calls share the rest.
    static std::counting_semaphore<> free(std::max(1U, std::thread::hardware_concurrency() / 4));
    return free;
}

}  // namespace

SlowWork::SlowWork() {
    turns().acquire();
}

SlowWork::~SlowWork() {
    turns().release();
}

}  // namespace portal
