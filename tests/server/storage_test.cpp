#include <gtest/gtest.h>

#include "server/storage/sql.hpp"
#include "support/temp_folder.hpp"

namespace gw::server {
namespace {

/// A busy server's writer leaves the copying of its log to another thread. The log must still begin again, or it
/// would fill the disk, and every commit must be there after a reopening.
TEST(ServerStorage, ALogCopiedApartStaysBoundedUnderCommitsWithoutPause) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "services.db";
    const std::string body(100'000, 'x');
    constexpr int commits = 500;
    {
        Sql sql(file, Durability::None, Checkpoints::Apart);
        sql.Run("CREATE TABLE records (serial INTEGER PRIMARY KEY, body TEXT)");
        for (int serial = 0; serial < commits; ++serial) {
            sql.Run("INSERT INTO records VALUES (?, ?)", std::int64_t{serial}, body);
            // Far below the 50 MB written, and above the 16 MB at which the writer copies the log itself.
            ASSERT_LT(std::filesystem::file_size(file.string() + "-wal"), 24'000'000u) << serial;
        }
    }
    Sql reopened(file, Durability::None);
    EXPECT_EQ(reopened.Integer("SELECT count(*) FROM records WHERE length(body) = 100000"), commits);
}

}  // namespace
}  // namespace gw::server
