#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw {

/// What each listener of one chat channel heard of the numbered messages sent to it: each listener expects every
/// message once. A message heard again is a duplicate and is neither a hearing nor out of order. The channel's order is
/// the order in which the messages were first heard by anyone, and a listener who hears one after a later one has
/// heard it out of that order (a listener who missed a message can make its first hearer look out of order too).
class ChannelTally {
public:
    explicit ChannelTally(int listenerCount) : listeners(listenerCount) {}

    /// The number of the next message sent, counting from 0.
    int Send() {
        places.push_back(-1);
        return static_cast<int>(places.size()) - 1;
    }

    /// True the first time this listener hears this message. Throws for a number that was never sent.
    bool Hear(int listener, int number) {
        if (number < 0 || number >= static_cast<int>(places.size()))
            throw std::runtime_error("heard a message that was never sent: " + std::to_string(number));
        Listener& heard = listeners.at(listener);
        if (heard.numbers.size() <= static_cast<std::size_t>(number)) heard.numbers.resize(places.size());
        if (heard.numbers[number]) return ++duplicated, false;
        heard.numbers[number] = true;
        ++firstHearings;
        if (places[number] < 0) places[number] = nextPlace++;
        if (places[number] < heard.latestPlace) ++reordered;
        heard.latestPlace = std::max(heard.latestPlace, places[number]);
        return true;
    }

    /// Each listener's messages, each counted once.
    std::int64_t HeardCount() const { return firstHearings; }
    /// The messages that some listener has not heard (yet).
    std::int64_t MissingCount() const {
        return static_cast<std::int64_t>(places.size()) * std::ssize(listeners) - firstHearings;
    }
    std::int64_t DuplicatedCount() const { return duplicated; }
    std::int64_t ReorderedCount() const { return reordered; }

private:
    struct Listener {
        std::vector<bool> numbers;  ///< Whether each message, by its number, has been heard.
        int latestPlace = -1;       ///< The latest place in the channel of a message heard.
    };

    std::vector<Listener> listeners;
    /// Each message's place in the channel, by its number; -1 until it is first heard.
    std::vector<int> places;
    int nextPlace = 0;
    std::int64_t firstHearings = 0;
    std::int64_t duplicated = 0;
    std::int64_t reordered = 0;
};

}  // namespace gw
