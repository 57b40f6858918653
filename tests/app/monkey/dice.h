#pragma once

#include <random>

#include "runtime/data/value.h"

namespace support {

/// The monkey's only source of chance, so that a seed always gives the same run.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    std::size_t below(std::size_t limit) { return generator_() % limit; }
    bool oneIn(std::size_t cases) { return below(cases) == 0; }
    double between(double low, double high) { return low + (high - low) * generator_() / generator_.max(); }

    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    std::string awkwardText();
    /// Of any kind that can travel.
    rt::Value awkwardValue();

    /// A copy with a few bytes changed, or cut short.
    rt::Bytes mangle(rt::Bytes bytes);
    /// A copy in which one part, at any depth, is something else.
    rt::Value mangle(const rt::Value& value);

private:
    std::mt19937 generator_;
};

}  // namespace support
