#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Tables for a spreadsheet, for use while tuning the game data.
namespace gw::ExcelManager {

using Row = std::vector<std::string>;

/// Writes `path` + ".csv". Cells are neither quoted nor escaped. False when the file cannot be written.
[[nodiscard]] bool CreateExcelFile(const std::filesystem::path& path, const Row& header,
                                   const std::vector<Row>& listValue);

}  // namespace gw::ExcelManager
