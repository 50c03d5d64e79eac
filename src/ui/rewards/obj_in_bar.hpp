#pragma once

#include "core/number/currency.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Text;

/// One currency's slot in the top bar: its balance, and the target of its fly-ins. Template: `currency-slot`.
class ObjInBar : public Component {
protected:
    /// Reads `type`.
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnStart() override { ChangeCurrencyText(type); }

private:
    void ChangeCurrencyText(CurrencyType changed);
    void OnStartGetMoneyEffect(CurrencyType currencyType);
    void OnDoneGetMoneyEffect(const Currency& currency);
    void OnLostCurrency(const Currency& currency);
    void ShowAddedMoney(const Number& amount, bool isPositive);

    CurrencyType type = CurrencyType::gold;
    Handle<Text> moneyText;
    Handle<Text> addedMoneyText;
    Handle<Object> earnPar;
};

}  // namespace gw
