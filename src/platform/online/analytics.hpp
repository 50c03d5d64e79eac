#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gw::server {
class Worker;
}

namespace gw::online {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

/// Appends events, one JSON object a line, to a file that never leaves the device. No call waits for the disk.
class Analytics {
public:
    /// The standard kinds of event, and the standard user property.
    static constexpr std::string_view selectContent = "content_selected";
    static constexpr std::string_view tutorialBegin = "tutorial_started";
    static constexpr std::string_view tutorialComplete = "tutorial_finished";
    static constexpr std::string_view levelUp = "level_gained";
    static constexpr std::string_view earnVirtualCurrency = "currency_earned";
    static constexpr std::string_view spendVirtualCurrency = "currency_spent";
    static constexpr std::string_view unlockAchievement = "achievement_unlocked";
    static constexpr std::string_view addPaymentInfo = "payment_made";
    static constexpr std::string_view signUpMethod = "signed_up_with";

    /// A full file is renamed to "<file>.old", replacing the one before.
    static constexpr std::uintmax_t maxFileBytes = 1 << 20;

    Analytics(std::filesystem::path file, std::function<std::chrono::system_clock::time_point()> clock);
    ~Analytics();

    /// Off at first; events are dropped while it is off.
    void SetCollectionEnabled(bool enabled) { isEnabled = enabled; }
    void SetUserId(std::string id) { userId = std::move(id); }
    void SetUserProperty(std::string_view name, std::string value);
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

    /// Waits until every event so far is in the file.
    void Flush();

private:
    std::filesystem::path file;
    std::function<std::chrono::system_clock::time_point()> clock;
    bool isEnabled = false;
    std::string userId;
    std::map<std::string, std::string> properties;
    std::unique_ptr<server::Worker> writer;
};

}  // namespace gw::online
