/*
 * Gathers requests on one epoll thread and passes each connection to `ready_` when its request is
 * whole. `admit` puts a connection into `arrivals_` under the mutex and rings a pipe; the thread
 * moves it to `seated_`, which needs no lock because only that thread uses it while it runs. From
 * there a connection is either sent on or closed, at its deadline at the latest. The destructor
 * sets `closing_`, rings the same pipe and joins the thread before it closes what is left.
 */
#include "portal/http/waiting_room.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <string_view>

#include "portal/http/request_size.h"
#include "runtime/data/error.h"

namespace portal {

namespace {

constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";
// Connections beyond this number are reported by the next wait.
constexpr int EVENTS_AT_ONCE = 64;

void hangUp(int connection) {
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

int millisecondsUntil(std::chrono::steady_clock::time_point time) {
    // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin until the
    // deadline. A time already past gives 0, since a negative timeout would mean waiting without
    // end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

}  // namespace

WaitingRoom::WaitingRoom(std::chrono::milliseconds patience, std::size_t longestBody, Ready ready)
    : patience_(patience),
      longestBody_(longestBody),
      ready_(std::move(ready)),
      watcher_(epoll_create1(EPOLL_CLOEXEC)) {
    if (watcher_ < 0 || pipe2(bell_, O_CLOEXEC | O_NONBLOCK) != 0) {
        // A constructor that throws gets no destructor call, so the watcher is closed here.
        close(watcher_);
        throw rt::Error("the portal cannot watch its connections");
    }
    epoll_event bell{EPOLLIN, {.fd = bell_[0]}};
    epoll_ctl(watcher_, EPOLL_CTL_ADD, bell_[0], &bell);
    // Started last, since `watch` uses the watcher and the bell at once.
    thread_ = std::thread([this] { watch(); });
}

WaitingRoom::~WaitingRoom() {
    {
        // Set before the ring: a thread woken earlier could still find `closing_` false and go
        // back to sleep for good.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake();
    thread_.join();
    for (const auto& [connection, deadline] : arrivals_) hangUp(connection);
    for (const auto& [connection, guest] : seated_) hangUp(connection);
    close(watcher_);
    close(bell_[0]);
    close(bell_[1]);
}

void WaitingRoom::admit(int connection) {
    {
        const std::lock_guard lock(mutex_);
        // Patience counts from here, not from the first byte.
        arrivals_.emplace_back(connection, Clock::now() + patience_);
    }
    wake();
}

void WaitingRoom::wake() const {
    const char ring = 0;
    // A full pipe rings already.
    [[maybe_unused]] const auto written = write(bell_[1], &ring, 1);
}

bool WaitingRoom::seatArrivals() {
    std::array<char, 64> rings{};
    // Emptied before the arrivals are taken. The other way round, a ring between the two steps
    // would be swallowed, and its connection would lie unnoticed until something else woke the
    // thread.
    while (read(bell_[0], rings.data(), rings.size()) > 0) {
    }
    std::vector<std::pair<int, Clock::time_point>> arrived;
    {
        const std::lock_guard lock(mutex_);
        // The arrivals stay where they are, for the destructor to close.
        if (closing_) return false;
        arrived.swap(arrivals_);
    }
    for (const auto& [connection, deadline] : arrived) {
        // Each part of a request that comes wakes the room once, and one that came already does so at once.
        epoll_event event{EPOLLIN | EPOLLRDHUP | EPOLLET, {.fd = connection}};
        if (epoll_ctl(watcher_, EPOLL_CTL_ADD, connection, &event) == 0) {
            seated_.emplace(connection, Guest{deadline});
        } else {
            hangUp(connection);
        }
    }
    return true;
}

void WaitingRoom::listenTo(int connection) {
    const auto seat = seated_.find(connection);
    if (seat == seated_.end()) return;
    Guest& guest = seat->second;
    // The watch is edge-triggered, so reading goes on until nothing is left; bytes left behind
    // would cause no further event.
    while (true) {
        const auto size = measureRequest(guest.received, LONGEST_HEAD, longestBody_);
        if (size && size->bodyRefused) {
            // Only counted, to know when the body ends. With a head of 200 bytes and a refused
            // body of 9,000,000, a first read of 65,536 leaves 200 in `received` and adds 65,336
            // to `dropped`; the request is whole when the two reach 9,000,200.
            guest.dropped += guest.received.size() - size->head;
            guest.received.resize(size->head);
        }
        if (size && guest.received.size() + guest.dropped >= size->head + size->body)
            return sendOn(connection);
        if (size && size->expectsContinue && !guest.toldToGoOn) {
            // A short answer: a connection that cannot take it has ended anyway.
            send(connection, GO_ON.data(), GO_ON.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            guest.toldToGoOn = true;
        }
        const ssize_t length = recv(connection, chunk_.data(), chunk_.size(), MSG_DONTWAIT);
        if (length < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // A request cut short has nobody left to answer.
        if (length <= 0) return turnAway(connection);
        guest.received.append(chunk_.data(), length);
    }
}

void WaitingRoom::sendOn(int connection) {
    // Unwatched and unseated before the handover: afterwards another thread may close the
    // connection, and its number may return as a new one.
    epoll_ctl(watcher_, EPOLL_CTL_DEL, connection, nullptr);
    auto guest = seated_.extract(connection);
    ready_(connection, std::move(guest.mapped().received));
}

void WaitingRoom::turnAway(int connection) {
    // Closing alone would leave it watched while a started browser holds a copy of it.
    epoll_ctl(watcher_, EPOLL_CTL_DEL, connection, nullptr);
    seated_.erase(connection);
    hangUp(connection);
}

void WaitingRoom::watch() {
    std::array<epoll_event, EVENTS_AT_ONCE> events{};
    while (seatArrivals()) {
        auto firstDeadline = Clock::time_point::max();
        std::vector<int> late;
        for (const auto now = Clock::now(); const auto& [connection, guest] : seated_) {
            if (guest.deadline <= now) {
                // Collected first, because `turnAway` erases from the map that this loop walks.
                late.push_back(connection);
            } else {
                firstDeadline = std::min(firstDeadline, guest.deadline);
            }
        }
        for (const int connection : late) turnAway(connection);
        // With nobody seated only the bell can matter, so the wait has no limit. Otherwise the
        // late ones are gone by now, and whoever remains has set `firstDeadline`.
        const int timeout = seated_.empty() ? -1 : millisecondsUntil(firstDeadline);
        // An interrupted wait only makes the loop turn once more.
        const int count = epoll_wait(watcher_, events.data(), events.size(), timeout);
        for (int at = 0; at < count; ++at) {
            // The bell's own bytes are left to `seatArrivals`, which runs when the loop turns.
            const int connection = events[at].data.fd;
            // Whatever happened, reading tells.
            if (connection != bell_[0]) listenTo(connection);
        }
    }
}

}  // namespace portal
