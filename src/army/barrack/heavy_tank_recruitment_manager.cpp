/*
 * Sells a random tank at either of two prices and tracks a luck value in the saved battle data. A
 * button takes the payment, then OnRecruitTank draws the tank, adjusts the luck, stores the tank,
 * reveals it and redraws the luck bar.
 */
#include "army/barrack/heavy_tank_recruitment_manager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "army/barrack/get_army_panel.hpp"
#include "army/barrack/unit_look.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "core/toolbox/master.hpp"
#include "ui/widgets/fill_list.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {

namespace {

// From zero, 20 common tanks in a row fill the bar, at 0.5 each.
constexpr float luckyPointMax = 10;
constexpr float luckyPointIncrease = 0.5f;

float& LuckyPoint() {
    return BattleDataManager::Instance->data->luckyPoint;
}

}  // namespace

void HeavyTankRecruitmentManager::OnCreate() {
    FullSizePanel::OnCreate();
    const auto sell = [this](std::string_view buttonId, const Currency& price) {
        auto* button = Find<PriceButton>(buttonId);
        button->SetPrice(price);
        button->SetOnClick(this, [this, price] {
            // A tank is drawn only once the price has been taken.
            if (UserAssetManager::SubtractCurrenciesUser(price)) OnRecruitTank();
        });
    };
    sell("recruitByPotionBtn", {CurrencyType::potion, potionPrice});
    sell("recruitByDiamondBtn", {CurrencyType::diamond, diamondPrice});
}

void HeavyTankRecruitmentManager::ShowPanel() {
    ArmySubPanel::ShowPanel();
    ShowRecruitableTanks();
    UpdateDescriptText();
}

void HeavyTankRecruitmentManager::ShowRecruitableTanks() {
    std::vector<int> ids;
    for (const HeavyTanksStats& kind : GameData().listHeavyTanksStats) {
        if (TankRarity(kind.id) <= LevelCard::RARE) ids.push_back(kind.id);
    }
    FillList<Image>(Find("recruitableTanks"), "barrack/tank_kind", ids, [](Image& frame, int id) {
        frame.SetPicture(LoadSource::IconBg(TankRarity(id)));
        frame.Find<Image>("avatar")->SetPicture(UnitPortrait(ArmiesType::heavyTank, id));
    });
}

void HeavyTankRecruitmentManager::UpdateDescriptText() {
    // The clamp keeps the fill within 1 for a larger saved value. It also makes the equality test
    // below exact, since std::min then returns luckyPointMax itself.
    const float luck = std::min(LuckyPoint(), luckyPointMax);
    auto* luckyText = Find<ChangeTextLanguageControl>("luckyBar/label");
    luckyText->SetText({"battle field", "lucky value", {fmt::format("+{}%", Master::DecimalText(luck))}});
    if (luck == luckyPointMax) luckyText->AddText({"UI", "(maximum)", {}, " "});
    Find<Image>("luckyBar/fill")->SetFillAmount(luck / luckyPointMax);
}

// A common tank raises the luck, from 4 to 4.5 or from 9.8 to the cap of 10, and a tank of any
// other rarity sets it back to 0.
void HeavyTankRecruitmentManager::OnRecruitTank() {
    const int id = GetRandomIdTank();
    // Before the tank is added, which saves.
    LuckyPoint() = TankRarity(id) == LevelCard::COMMON ? std::min(LuckyPoint() + luckyPointIncrease, luckyPointMax) : 0;
    BattleDataManager::Instance->AddHeavyTankData(id);
    GetArmyPanel::ShowArmy(ShowedCardData::NewTank(id, false));
    UpdateDescriptText();
}

}  // namespace gw
