#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/data/value.h"
#include "runtime/events/subscription.h"

namespace rt {

/// Values by key that outlive the run. Changes reach the device by themselves within a second, and at exit.
/// Where the device refuses, the store goes on in memory.
class Store {
public:
    /// The one store of that name.
    static Store& open(const std::string& name);
    /// Writes every store that has changed.
    static void flushAll();

    /// Undefined when absent. After changing a list or map in place, `set` it again.
    Value get(const std::string& key) const;
    void set(const std::string& key, Value value);
    /// Changes one field of the map under that key, and leaves the others as another copy may have saved
    /// them.
    void setField(const std::string& key, const std::string& field, Value value);
    void clear();
    /// Writes now. False, and logged, when the device refused.
    bool flush();
    /// Writes once this turn of the loop has run its handlers, together with every other change of the
    /// turn: one replacement, so that a kill leaves the state before the action or after it, never half.
    /// `refused` runs then if the device refused.
    void flushThisTurn(std::function<void()> refused = {});

private:
    explicit Store(std::string name);

    std::optional<Map> readSaved() const;
    void writeChanges() const;
    void flushSoon();

    std::string name_;
    Map data_;
    // What has happened since the last write.
    std::set<std::string> changedKeys_;
    std::set<std::pair<std::string, std::string>> changedFields_;
    bool cleared_ = false;
    bool refusalLogged_ = false;
    /// The bytes last read or written, and what they hold: reading back what this copy wrote decodes nothing.
    mutable std::optional<std::pair<Bytes, Map>> known_;
    Subscription pendingFlush_;
    Subscription endOfTurn_;
    std::vector<std::function<void()>> toldOfRefusal_;
};

}  // namespace rt
