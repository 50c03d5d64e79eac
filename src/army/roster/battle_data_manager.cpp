/*
 * Turns the saved army into stats and a sorted roster, changes that roster as tanks are gained,
 * fused or reset, and prepares and pays for the next battle. InitStatsAllArmies has to run before
 * stats or roster positions are read, and again once `data` is replaced. The team and the stat
 * look-ups name a tank by order, while fusing and resetting take roster positions, which a sort
 * may change. Choosing an enemy fills the round's fields through UpdateData, and StartBattle then
 * takes the energy worked out from them and loads the scene.
 */
#include "army/roster/battle_data_manager.hpp"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "backend/analytics/ga_manager.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/master.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

/// The player may attack zombie levels below their own level plus this.
constexpr int attackableLevelLead = 10;
// The speed at which ConvertASToAT reaches its floor of 0.25 seconds, so a full bar stands for the
// shortest interval.
constexpr float fullBarAttackSpeed = 810;
constexpr float fullBarCritCoeff = 10;

}  // namespace

std::array<std::string, 4> AttackTexts(int damage, int attackSpeed, int critRate, float critCoeff) {
    return {Number::Exact(damage).DisplayNumber(), std::to_string(attackSpeed), std::to_string(critRate) + "%",
            "x" + Master::DecimalText(critCoeff)};
}

void BattleDataManager::OnCreate() {
    PullSourceManager::AfterUserDataReady.Subscribe(this, &BattleDataManager::InitStatsAllArmies);
    // The counter is static and outlives the manager object, so it does not return to 0 by itself.
    GameController::OnResetLocalGame.Subscribe(this, [] { listHeavyTankUpdateVer = 0; });
}

// Both lists are emptied first, so a second run replaces the old figures instead of adding to
// them. Roster entries share their HeavyTankData with the saved list, so a change of level or tier
// through the roster is a change to the save.
void BattleDataManager::InitStatsAllArmies() {
    listSolidersStats.clear();
    for (int id = 0; id < soliderKindCount; ++id) {
        listSolidersStats.push_back(SoliderStats::AtLevel(id, data->listUpgradedSolidersLevel[id]));
    }
    listAllInforOfHeavyTank.clear();
    // Orders are given before the sort, so each one equals the tank's index in the saved list,
    // wherever the tank then lands in the roster.
    for (int order = 0; const auto& tank : data->listHeavyTanksData) {
        listAllInforOfHeavyTank.push_back(std::make_shared<AllInforHeavyTank>(order++, tank));
    }
    SortListInforTank();
}

// Searches by order because the roster is sorted by strength and its positions say nothing of
// orders. An order that no tank has throws.
const HeavyTanksStats& BattleDataManager::GetHeavyTankStats(int order) const {
    for (const auto& tank : listAllInforOfHeavyTank) {
        if (tank->order == order) return tank->fullStats;
    }
    throw std::out_of_range("no tank has the order " + std::to_string(order));
}

// `order` has two meanings here: for a heavy tank it is the index in the saved list, for a soldier
// it is the soldier id.
const ArmiesBaseStats& BattleDataManager::GetArmiesStats(int order, ArmiesType type) const {
    if (type == ArmiesType::heavyTank) return GetHeavyTankStats(order);
    return GetSoliderStats(order);
}

SoliderDetails BattleDataManager::SoliderDetail(int order) const {
    const SoliderStats& stats = GetSoliderStats(order);
    // The first bar shows the soldier's rank among the kinds, not its damage: id 0 fills 1/9 of it
    // and id 8 all of it.
    return {.texts = AttackTexts(stats.damage, stats.attackSpeed, stats.critRate, stats.critCoeff),
            .bars = {static_cast<float>(order + 1) / soliderKindCount,
                     static_cast<float>(stats.attackSpeed) / fullBarAttackSpeed,
                     static_cast<float>(stats.critRate) / 100, stats.critCoeff / fullBarCritCoeff},
            .level = data->listUpgradedSolidersLevel.at(order) + 1};
}

// The building's effect is a percentage on top of the base: an effect of 20 makes 1200 of a wall
// with 1000 hit points.
float BattleDataManager::GetHpWall() const {
    const float percent = BuildingDataManager::Instance->data->EffectBuilding(BuildingType::MainBuilding);
    return (1 + percent / 100) * static_cast<float>(GameData().wallStats.hp);
}

int BattleDataManager::GetArmorWall() const {
    return SaturatingAdd(GameData().wallStats.armor, SumOverTeam(&HeavyTanksStats::def));
}

int BattleDataManager::GetTotalHeavyTankHp() const {
    return SumOverTeam(&HeavyTanksStats::hp);
}

// The stat comes as a pointer to member, so armour and hit points share one walk over the team. An
// empty team gives 0, and a large sum stops at the int limit instead of overflowing.
int BattleDataManager::SumOverTeam(int HeavyTanksStats::*stat) const {
    int sum = 0;
    for (const int order : data->listOrderHeavyTanksInBattle) sum = SaturatingAdd(sum, GetHeavyTankStats(order).*stat);
    return sum;
}

void BattleDataManager::AddHeavyTankData(int id) {
    const auto tank = std::make_shared<HeavyTankData>();
    tank->id = id;
    // `at` throws for an unknown id, before either list has changed.
    tank->tier = TierForRareLevel(GameData().listHeavyTanksStats.at(id).rareLevel);
    // Read before the push, so it is the index that the new tank is about to take.
    const auto order = static_cast<int>(data->listHeavyTanksData.size());
    data->listHeavyTanksData.push_back(tank);
    listAllInforOfHeavyTank.push_back(std::make_shared<AllInforHeavyTank>(order, tank));
    SortListInforTank();
    CloudManager::SaveDataImmediately();
}

// Compares level, then tier, then power: level 5 at tier 2 comes before level 4 at tier 9. Equal
// tanks keep their places relative to each other. Positions obtained before the call may name
// other tanks after it.
void BattleDataManager::SortListInforTank() {
    std::ranges::stable_sort(listAllInforOfHeavyTank, std::ranges::greater(), [](const auto& tank) {
        return std::tie(tank->data->level, tank->data->tier, tank->power);
    });
    ++listHeavyTankUpdateVer;
}

// A tank can appear in both lists, as it does when the two conditions are equal, so the two
// materials still have to be picked as different tanks. The positions hold until the next sort.
std::array<std::vector<int>, 2> BattleDataManager::ListConditionTankForUpgrade(
    int inforListOrder, const FusionConditions& conditions) const {
    const HeavyTankData& source = *listAllInforOfHeavyTank.at(inforListOrder)->data;
    std::array<std::vector<int>, 2> candidates;
    for (int position = 0; position < std::ssize(listAllInforOfHeavyTank); ++position) {
        if (position == inforListOrder) continue;
        const HeavyTankData& material = *listAllInforOfHeavyTank[position]->data;
        for (std::size_t slot = 0; slot < conditions.size(); ++slot) {
            if (conditions[slot].IsMetBy(material, source)) candidates[slot].push_back(position);
        }
    }
    return candidates;
}

// The three positions must differ. A material given twice would lower the orders behind it twice.
void BattleDataManager::UpTierTank(int source, int material1, int material2) {
    AllInforHeavyTank& raised = *listAllInforOfHeavyTank.at(source);
    ++raised.data->tier;
    raised.Update();

    // The tanks behind a consumed one move up a place, in the roster and in the team alike.
    for (const auto& material : {listAllInforOfHeavyTank.at(material1), listAllInforOfHeavyTank.at(material2)}) {
        // The loop holds copies of both pointers, taken before anything was erased, so removing
        // the first tank cannot shift the choice of the second. The order is read anew in each
        // pass because the first may have lowered it: with orders 2 and 5 consumed, the second
        // pass finds 4.
        const int gone = material->order;
        std::erase(data->listHeavyTanksData, material->data);
        std::erase(listAllInforOfHeavyTank, material);
        // Has to happen before the orders shift, as `gone` then becomes the number of the tank
        // that stood behind.
        std::erase(data->listOrderHeavyTanksInBattle, gone);
        // The comparison counts as 1 or 0: with `gone` at 2, orders 0, 3 and 5 become 0, 2 and 4.
        for (const auto& tank : listAllInforOfHeavyTank) tank->order -= tank->order > gone;
        for (int& order : data->listOrderHeavyTanksInBattle) order -= order > gone;
    }
    SortListInforTank();
}

// The tier stays. Update comes before the sort because the sort compares the new power.
void BattleDataManager::ResetTank(int inforListOrder) {
    AllInforHeavyTank& tank = *listAllInforOfHeavyTank.at(inforListOrder);
    tank.data->level = 0;
    tank.data->totalUpgradeMoney = {};
    tank.Update();
    SortListInforTank();
}

// The team stores orders, so the roster position is translated first.
bool BattleDataManager::CheckInBattle(int inforListOrder) {
    const int order = Instance->listAllInforOfHeavyTank.at(inforListOrder)->order;
    return std::ranges::count(Instance->data->listOrderHeavyTanksInBattle, order) > 0;
}

const RoundData& BattleDataManager::Round() const {
    return GameData().listRoundData.at(zombieLevel);
}

// Difficulty counts from 0: a round with energy 5 costs 5 at difficulty 0 and 15 at difficulty 2.
Number BattleDataManager::EnergyForRound() const {
    return SaturatingMultiply(energy, levelOfDifficult + 1);
}

void BattleDataManager::UpdateRoundDetailOnChoiceZombie(int levelZombie) {
    zombieLevel = levelZombie;
    levelOfDifficult = 0;
    UpdateData();
}

bool BattleDataManager::HasNextRound() const {
    return zombieLevel + 1 < std::ssize(GameData().listRoundData);
}

// Needs HasNextRound to be true, since Round throws past the last entry. The chosen difficulty is
// kept.
void BattleDataManager::UpdateRoundDetailOnNext() {
    ++zombieLevel;
    UpdateData();
}

// Copies what depends on the level alone. Difficulty comes in when EnergyForRound or RewardCoeff
// is called, so changing it needs no new copy.
void BattleDataManager::UpdateData() {
    const RoundData& round = Round();
    zombieAmount = round.NumberZombie();
    zombiePower = BaseZombiesStats::PowerZombies(round.bossData);
    energy = round.energy;
    rewards = round.Rewards(zombieLevel);
}

// A player of level 5 may attack zombie levels up to 14.
bool BattleDataManager::IsAvailableAttack(int levelZombie) {
    return levelZombie < UserAssetManager::Instance->data->level + attackableLevelLead;
}

bool BattleDataManager::CheckAvailableAttack() const {
    if (IsAvailableAttack(zombieLevel)) return true;
    NoticeText::ShowFlashText("battle field", "cannot attack");
    return false;
}

bool BattleDataManager::CheckEnoughAssetToAttack() {
    if (UserAssetManager::SubtractCurrenciesUser({CurrencyType::energy, EnergyForRound()}, false, false)) return true;
    Dialog::OpenNormalSmallDialog([this] {
        NormalSmallDialog::Instance->SetupNotEnoughEnergy(UserAssetManager::buyEnergyByDiamond);
        NormalSmallDialog::Instance->priceBtn->SetOnClick(this, &BattleDataManager::BuyEnergy);
    });
    return false;
}

// Diamonds are charged only if the energy is still short of a full bar. When they do not suffice,
// the dialog stays open. The battle itself is not started here.
void BattleDataManager::BuyEnergy() {
    const Currency fullEnergy{CurrencyType::energy, UserAssetData::energyMax};
    if (!UserAssetManager::CanAfford(fullEnergy)) {
        const Currency price{CurrencyType::diamond, UserAssetManager::buyEnergyByDiamond};
        if (!UserAssetManager::SubtractCurrenciesUser(price)) return;
        UserAssetManager::AddCurrenciesUser(fullEnergy);
    }
    Dialog::OnClickCloseDialog();
}

// The loading test stands first because the second test spends the energy as it runs.
void BattleDataManager::StartBattle() {
    // A second tap while the scene fades would pay for the same battle again.
    if (LoadSceneManager::IsLoading() || !CheckEnoughAssetToAttack()) return;
    MusicManager::PlaySound("01_ClickNext");
    GAManager::TrackBattleZombieLevel(zombieLevel, levelOfDifficult);
    LoadSceneManager::LoadScene(SceneName::BattleField);
}

}  // namespace gw
