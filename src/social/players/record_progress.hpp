#pragma once

#include <string>

#include "missions/records/record_manager.hpp"
#include "missions/records/records_data.hpp"

namespace gw {

/// What a record's next rank asks for, such as "(3/10)". Empty at the top rank.
std::string RecordProgressText(RecordType record, const RecordsData& data, int factoryCount);

}  // namespace gw
