#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace portal {

/// Holds connections until they have something to read, so that one which sends nothing takes no worker.
/// One thread watches them all; it sleeps while none of them moves.
class WaitingRoom {
public:
    /// Runs on the room's thread, and owns the connection from then on.
    using Ready = std::function<void(int connection)>;

    /// A connection that sends nothing for `patience` is closed. Throws `rt::Error`.
    WaitingRoom(std::chrono::milliseconds patience, Ready ready);
    /// Closes the connections that are still waiting.
    ~WaitingRoom();

    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

    /// Takes the connection over.
    void admit(int connection);

private:
    using Clock = std::chrono::steady_clock;

    struct Guest {
        int connection;
        Clock::time_point deadline;
    };

    void watch();
    /// False once the room is closing.
    bool takeArrivals(std::vector<Guest>& guests);
    void wake() const;

    const std::chrono::milliseconds patience_;
    const Ready ready_;
    int bell_[2] = {-1, -1};  // a pipe: a byte in it means that someone came, or that the room closes

    std::mutex mutex_;
    std::vector<Guest> arrivals_;
    bool closing_ = false;

    std::thread thread_;
};

}  // namespace portal
