#pragma once

namespace portal {

/// One of a few turns for work that keeps a processor busy for a while, such as decoding a picture or hashing
/// a password. However many such calls come at once, quick ones find a processor free, and the memory that
/// slow ones take stays bounded.
class SlowWork {
public:
    /// Waits for a turn.
    SlowWork();
    ~SlowWork();

    SlowWork(const SlowWork&) = delete;
    SlowWork& operator=(const SlowWork&) = delete;
};

}  // namespace portal
