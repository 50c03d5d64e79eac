#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "server/service/worker.hpp"
#include "server/storage/refusal.hpp"
#include "server/storage/sql.hpp"

namespace gw::server {

/// Groups writes: all that arrive while the disk is busy with one commit share the next.
/// Nothing is written between commits, so a read only ever sees what is durable.
class WriteQueue {
public:
    WriteQueue(Sql& sql, Post post) : sql(sql), post(std::move(post)) {}

    /// `apply` runs inside the transaction and may throw a `Refusal`; `onDone` runs after the commit.
    void Add(std::function<void()> apply, std::function<void(Status)> onDone);

    void Commit();

    /// Writes that were applied, refused ones included, and the commits that held them.
    std::int64_t WriteCount() const { return writeCount; }
    std::int64_t CommitCount() const { return commitCount; }

private:
    struct Write {
        std::function<void()> apply;
        std::function<void(Status)> onDone;
        Status status = Status::Ok;
    };

    void Apply(std::vector<Write>& group);

    Sql& sql;
    Post post;
    std::vector<Write> waiting;
    bool isFailing = false;
    std::int64_t writeCount = 0;
    std::int64_t commitCount = 0;
};

}  // namespace gw::server
