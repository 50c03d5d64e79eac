/*
 * Converts a moment to local time and returns that time's offset from UTC, or zero if conversion
 * fails.
 */
#include "platform/device/time_zone.hpp"

#include <ctime>

namespace gw::device {

std::chrono::seconds UtcOffset(std::chrono::sys_seconds moment) {
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace gw::device
