#include "portal/http/waiting_room.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>

#include "runtime/data/error.h"

namespace portal {

namespace {

void hangUp(int connection) {
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

/// Until the first deadline; forever when nobody waits.
int pollTimeout(const auto& guests) {
    if (guests.empty()) return -1;
    const auto first =
        std::ranges::min(guests, {}, [](const auto& guest) { return guest.deadline; }).deadline;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

}  // namespace

WaitingRoom::WaitingRoom(std::chrono::milliseconds patience, Ready ready)
    : patience_(patience), ready_(std::move(ready)) {
    if (pipe2(bell_, O_CLOEXEC | O_NONBLOCK) != 0) throw rt::Error("the portal cannot make a pipe");
    thread_ = std::thread([this] { watch(); });
}

WaitingRoom::~WaitingRoom() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake();
    thread_.join();
    for (const Guest& guest : arrivals_) hangUp(guest.connection);
    close(bell_[0]);
    close(bell_[1]);
}

void WaitingRoom::admit(int connection) {
    {
        const std::lock_guard lock(mutex_);
        arrivals_.push_back({connection, Clock::now() + patience_});
    }
    wake();
}

void WaitingRoom::wake() const {
    const char byte = 0;
    // A full pipe rings already.
    [[maybe_unused]] const auto written = write(bell_[1], &byte, 1);
}

bool WaitingRoom::takeArrivals(std::vector<Guest>& guests) {
    std::array<char, 64> rings{};
    while (read(bell_[0], rings.data(), rings.size()) > 0) {
    }
    const std::lock_guard lock(mutex_);
    if (closing_) return false;
    guests.insert(guests.end(), arrivals_.begin(), arrivals_.end());
    arrivals_.clear();
    return true;
}

void WaitingRoom::watch() {
    std::vector<Guest> guests;
    std::vector<pollfd> watched;
    while (takeArrivals(guests)) {
        std::erase_if(guests, [now = Clock::now()](const Guest& guest) {
            if (guest.deadline > now) return false;
            hangUp(guest.connection);
            return true;
        });
        watched.assign(1, {bell_[0], POLLIN, 0});
        for (const Guest& guest : guests) watched.push_back({guest.connection, POLLIN, 0});
        // An interrupted wait only makes the loop turn once more.
        if (poll(watched.data(), watched.size(), pollTimeout(guests)) <= 0) continue;

        // A connection that the other side closed is ready too: its worker finds nothing and hangs up.
        std::vector<Guest> stillWaiting;
        for (std::size_t at = 0; at < guests.size(); ++at) {
            if (watched[at + 1].revents == 0) {
                stillWaiting.push_back(guests[at]);
            } else {
                ready_(guests[at].connection);
            }
        }
        guests = std::move(stillWaiting);
    }
    for (const Guest& guest : guests) hangUp(guest.connection);
}

}  // namespace portal
