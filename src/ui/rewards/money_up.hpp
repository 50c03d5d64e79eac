#pragma once

#include <vector>

#include "core/number/currency.hpp"
#include "economy/resources/resource_stats.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// Amounts that float up from its object and fade. Template: `money-up`.
class MoneyUp : public Component {
public:
    /// One after another, with a plus; or in red with a minus.
    void ShowCurrencies(const std::vector<Currency>& currencies);
    void ShowNegativeCurrency(const std::vector<Currency>& currencies);
    void ShowResources(ResourceType resourceType, const Number& amount);

protected:
    /// Reads `rise`, `seconds` and `interval`.
    void Configure(const Attributes& attributes) override;

private:
    void ShowInTurn(const std::vector<Currency>& currencies, bool isGain);
    void AnimText(Picture icon, const std::string& amount, Color color);

    float rise = 160;
    float timeAnimText = 2;
    float timeEachText = 0.5f;
    Pool<Component> texts{"ui/effects/floating_amount"};
};

}  // namespace gw
