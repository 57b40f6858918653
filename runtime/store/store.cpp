/*
 * Keeps named maps of values in memory and merges their changes into what the host's storage
 * holds. Each change is noted in `changedKeys_`, `changedFields_` or `cleared_` and starts a
 * timer, unless one is running. `flush` forgets these notes only after the write went through, so
 * changes that the device refused go along with the next flush.
 */
#include "runtime/store/store.h"

#include <map>
#include <utility>

#include "runtime/data/amf3.h"
#include "runtime/data/compression.h"
#include "runtime/data/error.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"
#include "runtime/platform/storage.h"

namespace rt {

namespace {

constexpr double FLUSH_DELAY = 500;

// A `std::map` never moves its entries and nothing erases one, so the references that `open` gives
// out, and the `this` that the timers hold, stay good.
auto& openStores() {
    static std::map<std::string, Store> stores;
    return stores;
}

// Compressed for the sake of zlib's checksum, which gives away damage that AMF3 alone would not.
Bytes encode(const Map& data) {
    return compress(encodeAmf3(data));
}

// Nothing for damaged bytes, and nothing for sound ones whose outermost value is not a map.
std::optional<Map> decode(ByteView content) {
    try {
        const Value data = decodeAmf3(decompress(content));
        return data.isMap() ? std::optional(data.map()) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// The map is copied first, because others may share it.
void setFieldOf(Map& data, const std::string& key, const std::string& field, Value value) {
    Map entry = data[key].map();
    entry.set(field, std::move(value));
    data.set(key, std::move(entry));
}

}  // namespace

Store& Store::open(const std::string& name) {
    const auto found = openStores().find(name);
    return found != openStores().end() ? found->second
                                       : openStores().emplace(name, Store(name)).first->second;
}

void Store::flushAll() {
    for (auto& [name, store] : openStores()) store.flush();
}

// A read that throws leaves an empty store that still works in memory.
Store::Store(std::string name) : name_(std::move(name)) {
    try {
        data_ = readSaved().value_or(Map());
    } catch (const Error& error) {
        trace("The store \"" + name_ + "\" could not be read: " + error.what());
    }
}

Value Store::get(const std::string& key) const {
    return data_[key];
}

void Store::set(const std::string& key, Value value) {
    data_.set(key, std::move(value));
    changedKeys_.insert(key);
    flushSoon();
}

void Store::setField(const std::string& key, const std::string& field, Value value) {
    setFieldOf(data_, key, field, std::move(value));
    changedFields_.emplace(key, field);
    flushSoon();
}

void Store::clear() {
    data_.clear();
    // Changes noted before the clear must go, or the merge would set their keys again.
    changedKeys_.clear();
    changedFields_.clear();
    cleared_ = true;
    flushSoon();
}

bool Store::flush() {
    pendingFlush_.end();
    if (changedKeys_.empty() && changedFields_.empty() && !cleared_) return true;
    try {
        // Reading, merging and writing belong in one exclusive stretch, or another copy could save
        // in between and lose its changes.
        host().storage().exclusively([this] { writeChanges(); });
    } catch (const Error& error) {
        if (!std::exchange(refusalLogged_, true)) {
            trace("The store \"" + name_ + "\" could not be written: " + error.what());
        }
        return false;
    }
    changedKeys_.clear();
    changedFields_.clear();
    cleared_ = false;
    refusalLogged_ = false;
    return true;
}

void Store::flushThisTurn(std::function<void()> refused) {
    if (refused) toldOfRefusal_.push_back(std::move(refused));
    if (endOfTurn_.active()) return;
    endOfTurn_ = onFrameConstructed([this] {
        const bool written = flush();
        // The list is taken out first, so a callback that asks for another flush does not add to
        // the list being walked.
        for (const auto& tell : std::exchange(toldOfRefusal_, {}))
            if (!written) tell();
    });
}

std::optional<Map> Store::readSaved() const {
    std::optional<Bytes> content = host().storage().read(name_);
    if (!content) return std::nullopt;
    if (known_ && known_->first == *content) return known_->second;
    std::optional<Map> data = decode(*content);
    if (!data) {
        host().storage().setAside(name_);
        trace("The store \"" + name_ + "\" was damaged and has been set aside.");
        return data;
    }
    known_.emplace(std::move(*content), *data);
    return data;
}

void Store::writeChanges() const {
    // Only our own changes go over what is saved: a second copy of the game may have written since.
    const std::optional<Map> saved = readSaved();
    // With {a: 1, b: 2} saved and only b changed here, to 3, the merge is {a: 1, b: 3}, whatever
    // this copy holds for a. After a clear, or with nothing saved, this copy's data is taken
    // whole.
    Map merged = saved && !cleared_ ? *saved : data_;
    for (const auto& [key, field] : changedFields_) setFieldOf(merged, key, field, data_[key][field]);
    for (const std::string& key : changedKeys_) merged.set(key, data_[key]);
    if (merged == saved) return;
    Bytes content = encode(merged);
    host().storage().write(name_, content);
    known_.emplace(std::move(content), std::move(merged));
}

// Later changes do not push the write back: one at 0 and one at 400 both go out at 500.
void Store::flushSoon() {
    if (!pendingFlush_.active()) pendingFlush_ = setTimeout(FLUSH_DELAY, [this] { flush(); });
}

}  // namespace rt
