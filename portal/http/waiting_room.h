#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace portal {

/// Holds HTTP connections until the head of their request has come, so that one which sends nothing, or only
/// a part, takes no worker. One thread watches them all; it sleeps while none of them moves.
class WaitingRoom {
public:
    /// A head longer than this goes on as it is: the worker refuses it.
    static constexpr std::size_t LONGEST_HEAD = 8192;

    /// Runs on the room's thread, and owns the connection from then on.
    using Ready = std::function<void(int connection)>;

    /// A connection whose head has not come within `patience` is closed. Throws `rt::Error`.
    WaitingRoom(std::chrono::milliseconds patience, Ready ready);
    /// Closes the connections that are still waiting.
    ~WaitingRoom();

    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

    /// Takes the connection over.
    void admit(int connection);

private:
    using Clock = std::chrono::steady_clock;

    void watch();
    /// False once the room is closing.
    bool seatArrivals();
    /// After something happened on the connection.
    bool hasHead(int connection);
    void sendOn(int connection);
    void wake() const;

    const std::chrono::milliseconds patience_;
    const Ready ready_;
    int watcher_ = -1;
    int bell_[2] = {-1, -1};  // a pipe: a byte in it means that someone came, or that the room closes
    /// Those on their way in, then those seated, each with its deadline.
    std::vector<std::pair<int, Clock::time_point>> arrivals_;
    std::map<int, Clock::time_point> seated_;

    std::mutex mutex_;
    bool closing_ = false;

    std::thread thread_;
};

}  // namespace portal
