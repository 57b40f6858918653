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

#include "runtime/data/error.h"

namespace portal {

namespace {

constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
constexpr int EVENTS_AT_ONCE = 64;

void hangUp(int connection) {
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

int millisecondsUntil(std::chrono::steady_clock::time_point time) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

}  // namespace

WaitingRoom::WaitingRoom(std::chrono::milliseconds patience, Ready ready)
    : patience_(patience), ready_(std::move(ready)), watcher_(epoll_create1(EPOLL_CLOEXEC)) {
    if (watcher_ < 0 || pipe2(bell_, O_CLOEXEC | O_NONBLOCK) != 0) {
        close(watcher_);
        throw rt::Error("the portal cannot watch its connections");
    }
    epoll_event bell{EPOLLIN, {.fd = bell_[0]}};
    epoll_ctl(watcher_, EPOLL_CTL_ADD, bell_[0], &bell);
    thread_ = std::thread([this] { watch(); });
}

WaitingRoom::~WaitingRoom() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake();
    thread_.join();
    for (const auto& [connection, deadline] : arrivals_) hangUp(connection);
    for (const auto& [connection, deadline] : seated_) hangUp(connection);
    close(watcher_);
    close(bell_[0]);
    close(bell_[1]);
}

void WaitingRoom::admit(int connection) {
    {
        const std::lock_guard lock(mutex_);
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
    while (read(bell_[0], rings.data(), rings.size()) > 0) {
    }
    std::vector<std::pair<int, Clock::time_point>> arrived;
    {
        const std::lock_guard lock(mutex_);
        if (closing_) return false;
        arrived.swap(arrivals_);
    }
    for (const auto& [connection, deadline] : arrived) {
        // Each part of a head that comes wakes the room once, and one that came already does so at once.
        epoll_event event{EPOLLIN | EPOLLRDHUP | EPOLLET, {.fd = connection}};
        if (epoll_ctl(watcher_, EPOLL_CTL_ADD, connection, &event) == 0) {
            seated_.emplace(connection, deadline);
        } else {
            ready_(connection);  // rather than keep someone out
        }
    }
    return true;
}

bool WaitingRoom::hasHead(int connection) {
    // Peeking leaves the bytes for the worker to read.
    std::array<char, LONGEST_HEAD> head{};
    const ssize_t length = recv(connection, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT);
    // The worker finds out about an end or an error.
    if (length <= 0) return length == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    const std::string_view received(head.data(), length);
    return received.size() == head.size() || received.find(END_OF_HEAD) != std::string_view::npos;
}

void WaitingRoom::sendOn(int connection) {
    epoll_ctl(watcher_, EPOLL_CTL_DEL, connection, nullptr);
    seated_.erase(connection);
    ready_(connection);
}

void WaitingRoom::watch() {
    std::array<epoll_event, EVENTS_AT_ONCE> events{};
    while (seatArrivals()) {
        auto firstDeadline = Clock::time_point::max();
        std::erase_if(seated_, [&, now = Clock::now()](const auto& guest) {
            const auto& [connection, deadline] = guest;
            if (deadline > now) {
                firstDeadline = std::min(firstDeadline, deadline);
                return false;
            }
            // Closing alone would leave it watched while a started browser holds a copy of it.
            epoll_ctl(watcher_, EPOLL_CTL_DEL, connection, nullptr);
            hangUp(connection);
            return true;
        });
        const int timeout = seated_.empty() ? -1 : millisecondsUntil(firstDeadline);
        // An interrupted wait only makes the loop turn once more.
        const int count = epoll_wait(watcher_, events.data(), events.size(), timeout);
        for (int at = 0; at < count; ++at) {
            const int connection = events[at].data.fd;
            if (connection == bell_[0]) continue;
            const bool ended = (events[at].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0;
            if (ended || hasHead(connection)) sendOn(connection);
        }
    }
}

}  // namespace portal
