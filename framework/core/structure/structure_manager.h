#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/structure/structured_object.h"

namespace framework {

/// The base of the configuration's lists: it expands an element's `series` into one object per position.
class VerimondFrameworkAbstractStructureManager : public rt::Object {
public:
    static constexpr std::string_view SERIES = "series";

    explicit VerimondFrameworkAbstractStructureManager(SeriesScope scope) : scope_(std::move(scope)) {}

    std::string getStringWithValue(std::string_view text) const;

protected:
    /// Calls `add` once for each object that the element stands for.
    void addStructure(const rt::XmlElement& element,
                      const std::function<void(const SeriesScope&)>& add) const;

private:
    SeriesScope scope_;
};

/// The objects of the children named `Item::ELEMENT`. Items that have a `key()` can be found by it.
template <class Item>
class StructureList : public VerimondFrameworkAbstractStructureManager {
public:
    explicit StructureList(const rt::XmlElement& xml, SeriesScope scope = {})
        : VerimondFrameworkAbstractStructureManager(std::move(scope)) {
        for (const rt::XmlElement& element : xml.children(Item::ELEMENT)) {
            addStructure(element, [&](const SeriesScope& own) {
                items_.push_back(Structure::create<Item>(element, own));
            });
        }
        if constexpr (requires(const Item& item) { item.key(); }) {
            for (const auto& item : items_) byKey_[item->key()] = item.get();
        }
    }

    std::size_t length() const { return items_.size(); }
    const std::vector<std::shared_ptr<const Item>>& items() const { return items_; }

protected:
    /// Both give null when there is none. Of equal keys the last counts.
    const Item* at(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    const Item* find(std::string_view key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : found->second;
    }

private:
    std::vector<std::shared_ptr<const Item>> items_;
    std::map<std::string, const Item*, std::less<>> byKey_;
};

}  // namespace framework
