/*
 * Fetches a path over the shared connection and passes on the string body, or the status described
 * in words when there is none.
 */
#include "platform/online/time_service.hpp"

#include "platform/online/connection.hpp"

namespace gw::online {

void TimeService::Get(std::string_view path, std::function<void(Status, const std::string& body)> onDone) {
    connection.Get(std::string(path), [onDone = std::move(onDone)](Status status, nlohmann::json& text) {
        onDone(status, text.is_string() ? text.get<std::string>() : std::string(Describe(status)));
    });
}

}  // namespace gw::online
