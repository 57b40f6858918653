#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rt {

/// The state that a source of callbacks shares with the handle that can end them.
struct Link {
    bool live = true;
    /// Runs once if the handle ends a link that is still live.
    std::function<void()> onEnd;
};

/// Keeps a listener, timer, tween or load going. Once it ends or is destroyed its callback never runs
/// again, not even within a delivery that has already begun.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { end(); }

    bool active() const { return link_ && link_->live; }
    void end();
    /// Lets it run without a handle. Only for callbacks that capture nothing that could die first.
    void detach() { link_.reset(); }

private:
    std::shared_ptr<Link> link_;
};

/// Subscriptions that end together. Finished ones are dropped, so one-shot work may be added for ever.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void clear();

private:
    std::vector<Subscription> items_;
};

}  // namespace rt
