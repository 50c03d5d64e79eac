/*
 * Lets tasks co_await the database's callbacks and spaces out retries.
 */
#include "backend/cloud/service_call.hpp"

#include <algorithm>
#include <array>

#include "core/app/online.hpp"

namespace gw {

void ServiceCall::await_suspend(Task::Frame caller) const {
    // The condition holds its own share of the answer, so it does not depend on this object's
    // lifetime.
    Until([answer = answer] { return answer->has_value(); }).await_suspend(caller);
}

ServiceCall ReadNode(std::string_view path) {
    ServiceCall call;
    Online().database.Read(path, call.Receiver());
    return call;
}

ServiceCall WriteNode(std::string_view path, std::string_view json) {
    ServiceCall call;
    Online().database.SetJson(path, json, call.Receiver());
    return call;
}

Wait PauseBeforeRetry(int failures) {
    constexpr std::array<float, 4> seconds{1, 2, 4, 8};
    // Six failures clamp to 4, so index 3 gives 8 seconds; 0 counts as 1.
    return RealSeconds(seconds[std::clamp<int>(failures, 1, seconds.size()) - 1]);
}

}  // namespace gw
