#pragma once

#include <stdexcept>
#include <string>

#include "platform/online/protocol.hpp"

namespace gw::server {

using online::Status;

/// Ends a request with a status other than `Ok`. Thrown before anything is changed.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Status status) : std::runtime_error(std::string(Describe(status))), status(status) {}
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

inline void Require(bool condition, Status otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace gw::server
