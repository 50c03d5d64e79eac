/*
 * Builds each event as a JSON object in the caller and leaves turning it into text and writing it
 * to a worker. `LogEvent` copies the time, user id and properties as they stand at the call, so a
 * later change does not reach an event already queued. The size limit is checked in the worker's
 * job, just before each append.
 */
#include "platform/online/analytics.hpp"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/device/files.hpp"
#include "server/service/worker.hpp"
#include "server/storage/calendar.hpp"
#include "server/storage/tree.hpp"

namespace gw::online {
namespace {

/// When the disk is this far behind, events are dropped.
constexpr std::size_t maxWaitingEvents = 4096;

void Append(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        // A failed size query is taken to mean that the file does not exist yet. Success here
        // clears `error`, so the append below still runs.
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size + line.size() > Analytics::maxFileBytes) {
        // The sum may reach the limit but not pass it: a file of 1,048,500 bytes takes a line of
        // 76 bytes and is renamed for one of 77.
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    if (!error) error = device::AppendToFile(file, line);
}

}  // namespace

Analytics::Analytics(std::filesystem::path file, std::function<std::chrono::system_clock::time_point()> clock)
    : file(std::move(file)), clock(std::move(clock)), writer(std::make_unique<server::Worker>()) {}

// Defined here because `unique_ptr` needs the complete `Worker` type to delete it.
Analytics::~Analytics() = default;

void Analytics::SetUserProperty(std::string_view name, std::string value) {
    properties[std::string(name)] = std::move(value);
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!isEnabled || writer->Backlog() >= maxWaitingEvents) return;
    nlohmann::json event{{"event", name},
                         {"time", fmt::format("{:%FT%TZ}", server::ToUtc(clock()))},
                         {"user", userId},
                         {"properties", properties}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    writer->Run([this, event = std::move(event)] { Append(file, server::ToText(event) + '\n'); });
}

void Analytics::Flush() {
    server::PostAndWait(writer->Poster(), [] {});
}

}  // namespace gw::online
