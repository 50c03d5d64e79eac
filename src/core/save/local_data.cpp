/*
 * Hands the reading and printing of the save record over to the shared record functions.
 */
#include "core/save/local_data.hpp"

#include "core/data/record_json.hpp"

namespace gw {

LocalData LocalData::Parse(std::string_view text) {
    return ParseRecord<LocalData>(text);
}

std::string LocalData::Print() const {
    return PrintRecord(*this);
}

}  // namespace gw
