/*
 * Converts a clock time to UTC calendar fields, where `tm_year` counts from 1900 and `tm_mon` from
 * 0.
 */
#pragma once

#include <chrono>
#include <ctime>

namespace gw::server {

using Time = std::chrono::system_clock::time_point;

inline std::tm ToUtc(Time time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace gw::server
