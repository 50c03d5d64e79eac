#pragma once

#include <utility>
#include <vector>

#include "platform/engine/random.hpp"

namespace gw {

/// Draws the elements of a list in random order, each once, and then starts over.
template <class T>
class RandomNoRepeat {
public:
    explicit RandomNoRepeat(std::vector<T> source) : listRandom(std::move(source)) {}

    /// The next element. The source must not be empty.
    T Random() {
        if (listTemp.empty()) listTemp = listRandom;
        const auto drawn = listTemp.begin() + gw::Random::Range(0, static_cast<int>(listTemp.size()));
        T element = std::move(*drawn);
        listTemp.erase(drawn);
        return element;
    }

private:
    std::vector<T> listRandom;
    std::vector<T> listTemp;  ///< What is left of the current round.
};

}  // namespace gw
