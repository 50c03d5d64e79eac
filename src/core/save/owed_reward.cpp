/*
 * Holds the owed rewards in a queue that is their sole lasting owner, so removing an entry ends
 * the debt for each OwedReward that points to it.
 */
#include "core/save/owed_reward.hpp"

#include <deque>

namespace gw {
namespace {

/// Oldest first.
std::deque<std::shared_ptr<Action>> debts;

}  // namespace

OwedReward::OwedReward(Action credit) : debt(debts.emplace_back(std::make_shared<Action>(std::move(credit)))) {}

void OwedReward::Pay() const {
    if (!IsOwed()) return;
    // Moved out first, because Take destroys the stored action. Taking before the call means that
    // a credit which pays again finds nothing owed.
    Action credit = std::move(*debt.lock());
    if (Take()) Call(std::move(credit));
}

bool OwedReward::Take() const {
    // An expired debt locks to null, which matches no entry, so the result is false.
    return std::erase(debts, debt.lock()) > 0;
}

bool OwedReward::IsAnyOwed() {
    return !debts.empty();
}

void OwedReward::SettleAll() {
    // One at a time, since crediting one can owe another.
    while (!debts.empty()) {
        // Leaves the queue before it runs, so a credit that settles debts itself cannot meet its
        // own entry again.
        Action credit = std::move(*debts.front());
        debts.pop_front();
        Call(std::move(credit));
    }
}

void OwedReward::DropAll() {
    debts.clear();
}

}  // namespace gw
