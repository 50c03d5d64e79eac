/*
 * Loads the city plan from its JSON asset on the first call, and returns the same constant object
 * from then on.
 */
#include "ui/city_map/city_plan.hpp"

#include "core/data/json_helper.hpp"
#include "core/data/point_json.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {

const CityPlan& CityPlan::Get() {
    static const auto plan = JsonHelper::LoadJson<CityPlan>(Engine::GetDevice().AssetsFolder() / "Data/city_plan");
    return plan;
}

}  // namespace gw
