#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/data/value.h"

namespace rt {

/// Measures what has been read as if every reference were written out. A few bytes of references can
/// stand for a tree of any size or depth, and whoever walks the value later would pay for it.
struct ReadBudget {
    std::size_t spent = 0;
    std::size_t deepest = 0;

    /// Both throw `Error` past the limit.
    void spend(std::size_t bytes);
    void spendOnValue(std::size_t depth);
};

/// The values that later bytes may name by their position.
class ReferenceTable {
public:
    explicit ReferenceTable(ReadBudget& budget) : budget_(budget) {}

    /// Gives the next position to the value that `read` yields.
    Value add(std::size_t depth, const std::function<Value()>& read);
    /// Throws `Error` unless the value is complete: one that contained itself could never be freed.
    Value get(std::size_t position, std::size_t depth);

private:
    struct Entry {
        Value value;  ///< undefined while it is being read
        std::size_t cost = 0;
        std::size_t height = 0;
    };

    ReadBudget& budget_;
    std::vector<Entry> entries_;
};

}  // namespace rt
