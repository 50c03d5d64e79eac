/*
 * Joins the header and rows with commas, one line each, and writes the whole table at once.
 */
#include "core/data/excel_manager.hpp"

#include <fmt/format.h>

#include "platform/device/files.hpp"

namespace gw::ExcelManager {

bool CreateExcelFile(const std::filesystem::path& path, const Row& header, const std::vector<Row>& listValue) {
    std::string text = fmt::format("{}\n", fmt::join(header, ","));
    for (const Row& row : listValue) text += fmt::format("{}\n", fmt::join(row, ","));
    // The error code converts to false on success, hence the negation.
    return !device::WriteFileAtomically(path.string() + ".csv", text);
}

}  // namespace gw::ExcelManager
