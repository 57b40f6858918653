#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace portal {

/// Holds HTTP connections until their whole request has come, head and body, so that one which sends nothing,
/// or sends it slowly, takes no worker. One thread watches them all; it sleeps while none of them moves.
class WaitingRoom {
public:
    /// A head longer than this goes on as it is: the worker refuses it.
    static constexpr std::size_t LONGEST_HEAD = 8192;

    /// Runs on the room's thread with what came of the request, and owns the connection from then on.
    using Ready = std::function<void(int connection, std::string request)>;

    /// A connection whose request has not come whole within `patience` is closed, however steadily its bytes
    /// come. A body longer than `longestBody` is heard out but not kept: the worker refuses it. Throws
    /// `rt::Error`.
    WaitingRoom(std::chrono::milliseconds patience, std::size_t longestBody, Ready ready);
    /// Closes the connections that are still waiting.
    ~WaitingRoom();

    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

    /// Takes the connection over.
    void admit(int connection);

private:
    using Clock = std::chrono::steady_clock;

    struct Guest {
        Clock::time_point deadline;
        std::string received{};
        /// Of a body that the worker refuses unread.
        std::size_t dropped = 0;
        bool toldToGoOn = false;
    };

    void watch();
    /// False once the room is closing.
    bool seatArrivals();
    /// Reads what has come, and sends the connection on once its request is whole.
    void listenTo(int connection);
    void sendOn(int connection);
    void turnAway(int connection);
    void wake() const;

    const std::chrono::milliseconds patience_;
    const std::size_t longestBody_;
    const Ready ready_;
    int watcher_ = -1;
    int bell_[2] = {-1, -1};  // a pipe: a byte in it means that someone came, or that the room closes
    /// Those on their way in, then those seated.
    std::vector<std::pair<int, Clock::time_point>> arrivals_;
    std::map<int, Guest> seated_;
    std::vector<char> chunk_ = std::vector<char>(std::size_t{64} << 10);

    std::mutex mutex_;
    bool closing_ = false;

    std::thread thread_;
};

}  // namespace portal
