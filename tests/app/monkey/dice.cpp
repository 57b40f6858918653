/*
 * Supplies awkward text, random values and damaged copies, with each choice drawn from the one
 * seeded generator. Whole values are damaged recursively: mangle follows one random path down
 * through lists and maps and puts an awkwardValue where it stops.
 */
#include "tests/app/monkey/dice.h"

#include <cmath>

namespace support {

std::string Dice::awkwardText() {
    return pick<std::string>({"", " ", "0", "-1", "null", "Ёжик в тумане", "🦔é\u0301", "\xff\xc3",
                              "a\r\nb\tc", std::string("a\0b", 3), "<b>&amp;</i", "{current_level}",
                              "%s%zz{}", "javascript:alert(1)", "https://[", "wren@wood.example",
                              std::string(300, 'W')});
}

rt::Value Dice::awkwardValue() {
    switch (below(10)) {
        case 0: return {};
        case 1: return nullptr;
        case 2: return oneIn(2);
        case 3: return below(8);
        case 4: return pick<double>({-1, 0.4, 2147483648.0, -1e18, 1e300, INFINITY, -INFINITY, NAN});
        // Up to two copies of one awkward value. Only this case and the map below recurse, two in
        // ten, so nesting stays shallow.
        case 5: return rt::List(below(3), awkwardValue());
        case 6: return rt::Map{{pick<std::string>({"", "value", "error", "0"}), awkwardValue()}};
        case 7: return oneIn(2) ? rt::Value(rt::toBytes(awkwardText())) : rt::Date{between(-1e17, 1e17)};
        default: return awkwardText();
    }
}

rt::Bytes Dice::mangle(rt::Bytes bytes) {
    if (bytes.empty()) return bytes;
    for (auto left = 1 + below(3); left > 0; --left) bytes[below(bytes.size())] ^= 1 << below(8);
    // The new size is below the old one, so a cut loses at least one byte and may leave none.
    if (oneIn(4)) bytes.resize(below(bytes.size()));
    return bytes;
}

rt::Value Dice::mangle(const rt::Value& value) {
    // Past this line the value has parts, and whatever is not a list is read as a map.
    if (value.size() == 0 || oneIn(8)) return awkwardValue();
    if (value.isList()) {
        rt::List list = value.list();
        rt::Value& item = list[below(list.size())];
        item = mangle(item);
        return list;
    }
    rt::Map map = value.map();
    const auto [key, item] = pick(map);
    map.set(key, mangle(item));
    return map;
}

}  // namespace support
