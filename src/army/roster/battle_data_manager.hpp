#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "army/roster/all_infor_heavy_tank.hpp"
#include "army/roster/battle_data.hpp"
#include "army/roster/tank_rules.hpp"
#include "army/stats/round_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Damage, attack speed, critical rate and critical multiplier, as screens print them.
std::array<std::string, 4> AttackTexts(int damage, int attackSpeed, int critRate, float critCoeff);

/// What the barrack shows of a soldier type.
struct SoliderDetails {
    std::array<std::string, 4> texts;
    std::array<float, 4> bars{};
    int level = 0;  ///< From 1; 0 while it is locked.
};

/// Owns the saved army, the figures that follow from it, and the choice of the next enemy.
///
/// A tank has two numbers. Its `order` is its place in the saved list, by which the team names it. Its roster position
/// (`inforListOrder`) is its place in `listAllInforOfHeavyTank`, and changes with every sort.
class BattleDataManager : public Singleton<BattleDataManager> {
public:
    /// Goes up with every sort of the roster, so that a list can tell when to rebuild.
    static inline int listHeavyTankUpdateVer = 0;

    /// A download or a reset replaces it whole.
    std::shared_ptr<BattleData> data;
    /// By soldier id, at their levels.
    std::vector<SoliderStats> listSolidersStats;
    /// The roster, in display order.
    std::vector<std::shared_ptr<AllInforHeavyTank>> listAllInforOfHeavyTank;

    // The chosen enemy.
    int zombieLevel = 0;
    int levelOfDifficult = 0;
    int zombieAmount = 0;
    Number zombiePower;  ///< The boss's, before difficulty.
    int energy = 0;
    RewardCards rewards;

    /// Works out the soldiers' stats and the roster from `data`.
    void InitStatsAllArmies();

    const SoliderStats& GetSoliderStats(int order) const { return listSolidersStats.at(order); }
    const HeavyTanksStats& GetHeavyTankStats(int order) const;
    const ArmiesBaseStats& GetArmiesStats(int order, ArmiesType type) const;
    bool IsSoliderUnlocked(int id) const { return data->listUpgradedSolidersLevel.at(id) != BattleData::lockedSolider; }
    SoliderDetails SoliderDetail(int order) const;

    /// With the main building's bonus, and without the team's hit points.
    float GetHpWall() const;
    /// With the team's armour.
    int GetArmorWall() const;
    int GetTotalHeavyTankHp() const;

    /// Gives the player a new tank, outside the team, and saves at once.
    void AddHeavyTankData(int id);
    /// Highest level first, then highest tier, then most power.
    void SortListInforTank();
    /// For each condition, the roster positions of the other tanks that meet it.
    std::array<std::vector<int>, 2> ListConditionTankForUpgrade(int inforListOrder,
                                                                const FusionConditions& conditions) const;
    /// Raises a tank by a tier and consumes two others. All three are roster positions.
    void UpTierTank(int source, int material1, int material2);
    /// Takes a tank back to level 0 and forgets what was spent on it. Pays nothing back.
    void ResetTank(int inforListOrder);
    static bool CheckInBattle(int inforListOrder);

    const RoundData& Round() const;
    int RewardCoeff() const { return 2 * levelOfDifficult + 1; }
    Number EnergyForRound() const;
    /// Also goes back to the lowest difficulty.
    void UpdateRoundDetailOnChoiceZombie(int levelZombie);
    bool HasNextRound() const;
    void UpdateRoundDetailOnNext();
    static bool IsAvailableAttack(int levelZombie);
    /// Tells the player when the chosen level is beyond them.
    bool CheckAvailableAttack() const;
    /// Takes the energy for the chosen battle, or offers energy for diamonds and gives false.
    bool CheckEnoughAssetToAttack();
    /// Pays for the chosen battle and goes to it, if the energy suffices.
    void StartBattle();

protected:
    void OnCreate() override;

private:
    int SumOverTeam(int HeavyTanksStats::*stat) const;
    void UpdateData();
    void BuyEnergy();
};

}  // namespace gw
