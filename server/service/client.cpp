/*
 * Reads a request's fields for its handler, throwing a `Refusal` where one does not fit.
 */
#include "server/service/client.hpp"

#include <nlohmann/json.hpp>

namespace gw::server {

// The reference points into `fields`, so work that outlives the request must copy the text.
const std::string& Request::Text(std::string_view name) const {
    const Json* field = FindChild(fields, name);
    Require(field && field->is_string(), Status::Invalid);
    return field->get_ref<const std::string&>();
}

// Negative and fractional numbers are refused too.
std::uint64_t Request::Number(std::string_view name) const {
    const Json* field = FindChild(fields, name);
    Require(field && field->is_number_unsigned(), Status::Invalid);
    return field->get<std::uint64_t>();
}

const std::string& Request::UserId() const {
    Require(!client->userId.empty(), Status::Denied);
    return client->userId;
}

}  // namespace gw::server
