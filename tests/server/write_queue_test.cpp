#include "server/service/write_queue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.hpp"

namespace gw::server {
namespace {

/// A record whose device and name the writer has stored or read it knows without asking the file, and the rules
/// trust what it knows. That must follow the file: a group that fails leaves nothing of itself there, another
/// connection may change the record, and a deleted record has nothing to know.
TEST(ServerWrites, WhatTheWriterKnowsOfARecordFollowsTheFile) {
    const TempFolder folder;
    WriteQueue writes(folder.Path(), Durability::None, [](const std::function<void()>&) {});
    const auto save = [&](const std::string& device, const std::string& name, bool fails = false) {
        Status status = Status::Ok;
        writes.Add(
            [=](Store& store) {
                store.tree.Write(std::string(usersKey), "ada",
                                 Document::From(Json{{deviceKey, device}, {"userName", name}}));
                if (fails) store.sql.Run("INSERT INTO missing VALUES (1)");
            },
            [&](Status done) { status = done; });
        writes.Commit();
        return status;
    };
    const auto known = [&] {
        std::optional<StoredMarks> marks;
        writes.Add([&](Store& store) { marks = store.tree.MarksOf(std::string(usersKey), "ada"); }, [](Status) {});
        writes.Commit();
        return marks ? marks->device + " " + marks->userName : "none";
    };

    EXPECT_EQ(save("laptop", "Ada"), Status::Ok);
    EXPECT_EQ(known(), R"("laptop" "Ada")");
    EXPECT_EQ(save("phone", "Eve", true), Status::StorageFailed);
    EXPECT_EQ(known(), R"("laptop" "Ada")");

    Store(folder.Path()).Set("Users/ada", R"({"lastDeviceID": "tablet", "userName": "Kim"})");
    EXPECT_EQ(known(), R"("tablet" "Kim")");
    EXPECT_EQ(save("phone", "Kim"), Status::Ok);
    Store(folder.Path()).Set("Users/ada", "null");
    EXPECT_EQ(known(), "none");
}

}  // namespace
}  // namespace gw::server
