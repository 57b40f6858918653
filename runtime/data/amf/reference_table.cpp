/*
 * Stores values by position for later references and keeps the running total of what has been
 * read. `add` measures the cost and height of a value while its callback reads it, and `get`
 * charges both again for each reference.
 */
#include "runtime/data/amf/reference_table.h"

#include <algorithm>

#include "runtime/data/nesting.h"

namespace rt {

namespace {

constexpr std::size_t MAX_EXPANDED_SIZE = std::size_t{64} << 20;
// Roughly the memory that one entry of a map takes.
constexpr std::size_t VALUE_SIZE = 128;

}  // namespace

void ReadBudget::spend(std::size_t bytes) {
    // Subtracting from the limit avoids the overflow that `spent + bytes` could have.
    if (bytes > MAX_EXPANDED_SIZE - spent) throw Error("the AMF data is too large");
    spent += bytes;
}

void ReadBudget::spendOnValue(std::size_t depth) {
    checkDepth(depth);
    deepest = std::max(deepest, depth);
    spend(VALUE_SIZE);
}

Value ReferenceTable::add(std::size_t depth, const std::function<Value()>& read) {
    const std::size_t position = entries_.size();
    entries_.emplace_back();
    const std::size_t spentBefore = budget_.spent;
    // Measures this value alone: read at depth 2 and reaching depth 5, it has height 3, so a
    // reference at depth 10 is checked as 13.
    const std::size_t deepestBefore = std::exchange(budget_.deepest, depth);

    Value value = read();
    // Indexed afresh, since nested calls may have moved the entries.
    entries_[position] = {value, budget_.spent - spentBefore, budget_.deepest - depth};
    budget_.deepest = std::max(budget_.deepest, deepestBefore);
    return value;
}

Value ReferenceTable::get(std::size_t position, std::size_t depth) {
    if (position >= entries_.size()) throw Error("malformed AMF: a reference to no value");
    const Entry& entry = entries_[position];
    if (entry.value.isUndefined()) throw Error("an AMF value contains itself");
    budget_.spendOnValue(depth + entry.height);
    budget_.spend(entry.cost);
    return entry.value;
}

}  // namespace rt
