#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/time/task.hpp"
#include "platform/online/protocol.hpp"
#include "platform/online/snapshot.hpp"

namespace gw {

/// How a call to the services ended, and what it read.
struct Answer {
    online::Status status = online::Status::Unreachable;
    online::Snapshot value;

    bool IsOk() const { return status == online::Status::Ok; }
};

/// A call that is on its way: `const Answer answer = co_await ReadNode("Version");`. Several can be made before the
/// first is awaited. The answer to a task that has ended meanwhile is dropped.
class [[nodiscard]] ServiceCall {
public:
    /// The callback to hand to the service.
    auto Receiver() const {
        return [answer = answer](online::Status status, const online::Snapshot& value = {}) {
            *answer = Answer{status, value};
        };
    }

    bool await_ready() const { return answer->has_value(); }
    void await_suspend(Task::Frame caller) const;
    Answer await_resume() const { return **answer; }

private:
    std::shared_ptr<std::optional<Answer>> answer = std::make_shared<std::optional<Answer>>();
};

ServiceCall ReadNode(std::string_view path);
ServiceCall WriteNode(std::string_view path, std::string_view json);

/// The pause after so many failures in a row: 1, 2, 4 and from then on 8 seconds.
Wait PauseBeforeRetry(int failures);

}  // namespace gw
