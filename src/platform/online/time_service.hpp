#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/online/protocol.hpp"

namespace gw::online {

class Connection;

/// Asks the server what time it is.
class TimeService {
public:
    explicit TimeService(Connection& connection) : connection(connection) {}

    /// An HTTP GET of `timePath` or `devTimePath`. The body is UTC, as in "12-20-2026/04:50:02", or the error's text.
    void Get(std::string_view path, std::function<void(Status, const std::string& body)> onDone);

private:
    Connection& connection;
};

}  // namespace gw::online
