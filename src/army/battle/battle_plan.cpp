/*
 * Reads the battlefield plan from the assets once and hands every caller the same read-only
 * object.
 */
#include "army/battle/battle_plan.hpp"

#include "core/data/json_helper.hpp"
#include "core/data/point_json.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {

const BattlePlan& BattlePlan::Get() {
    static const auto plan = JsonHelper::LoadJson<BattlePlan>(Engine::GetDevice().AssetsFolder() / "Data/battle_plan");
    return plan;
}

}  // namespace gw
