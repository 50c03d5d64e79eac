/*
 * Fills a panel about one zombie camp and starts the battle from it. Opening it selects the camp's
 * round in BattleDataManager, shows its facts and rewards, and falls back to the lowest
 * difficulty. Each difficulty button writes its level to that manager and refreshes the power, the
 * energy price and the reward values. The manager thus holds the choice that Attack goes on to
 * use.
 */
#include "army/camp/infor_zombie_panel.hpp"

#include <array>

#include <fmt/format.h>

#include "army/roster/battle_data_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/master.hpp"
#include "economy/cards/rewards_view.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
namespace {

using LoadSource::ButtonSkin;

constexpr float coordinatesPerUnit = 100;
constexpr float kilometresPerUnit = 10;
constexpr std::array growls{"click_zombie_02", "click_zombie_03", "battle_EnemyDeath_Germes_07", "zombies10",
                            "zombies11"};

}  // namespace

void InforZombiePanel::OnCreate() {
    FullSizePanel::OnCreate();
    Find<Button>("attackBtn")->SetOnClick(this, &InforZombiePanel::Attack);
    for (Object* button : Find("difficulties")->Children()) {
        // The level is the button's place among its siblings, so the order in the layout decides
        // which difficulty each one sets.
        button->Get<Button>()->SetOnClick(this, [this, level = button->SiblingIndex()] {
            // The battle that is loading has been paid for at its difficulty.
            if (LoadSceneManager::IsLoading()) return;
            MusicManager::PlaySound("01_ClickNext");
            UpdateLevelOfDifficult(level);
        });
    }
}

void InforZombiePanel::OpenInforZombiePanel(int level, const std::string& campName, Vec2 position) {
    MusicManager::PlaySound(Master::RandomInList(growls));
    SetupPanel(level, campName, position);
    OpenPanel();
}

void InforZombiePanel::SetupPanel(int level, const std::string& campName, Vec2 position) {
    BattleDataManager& army = *BattleDataManager::Instance;
    // Must come first: the boss, the zombie amount and the rewards below are all read from the
    // round selected here.
    army.UpdateRoundDetailOnChoiceZombie(level);
    const BasicDataZombie& boss = army.Round().bossData;
    Find<Image>("zombieImage")->SetPicture(fmt::format("portraits/zombie/{}", boss.id));
    // Levels are stored from 0 and shown from 1, so a stored 4 reads Lv.5.
    Find<Text>("zombieNameText")->SetText(fmt::format("{} (Lv.{})", campName, boss.level + 1));
    Find<Text>("zombieAmount/value")->SetText(std::to_string(army.zombieAmount));
    // A position of (1.5, -0.5) is shown as (150, -50).
    const Vec2 coordinates = position * coordinatesPerUnit;
    Find<Text>("campPlace/value")
        ->SetText(fmt::format("({}, {})", SaturateToInt(coordinates.x), SaturateToInt(coordinates.y)));
    // Measured from the map's origin: a camp at (3, 4) is 5 units away and shows 50Km.
    Find<Text>("campDistance/value")
        ->SetText(fmt::format("{}Km", SaturateToInt(glm::length(position) * kilometresPerUnit)));
    // Grey is only a look: the button still takes clicks, and Attack makes its own check.
    Find<Button>("attackBtn")
        ->SetPicture(
            LoadSource::BtnImage(BattleDataManager::IsAvailableAttack(level) ? ButtonSkin::Green : ButtonSkin::Grey));
    Find<RewardsView>("rewardsView")->SetupRewards(army.rewards);
    // Comes after SetupRewards, because it applies the reward coefficient to the cards set up
    // there.
    UpdateLevelOfDifficult(0);
}

void InforZombiePanel::UpdateLevelOfDifficult(int level) {
    BattleDataManager& army = *BattleDataManager::Instance;
    // Stored before the reads below, since EnergyForRound and RewardCoeff take no level and have
    // just the manager's state to go by.
    army.levelOfDifficult = level;
    // Scaled from the round's base power each time, so switching between difficulties does not
    // compound.
    const Number power = army.zombiePower * static_cast<float>(BaseZombiesStats::PowerLevelCoeff(level));
    Find<Text>("zombiePower/value")->SetText(power.DisplayNumber());
    Find<Text>("lostEnergy/label")->SetText(army.EnergyForRound().DisplayNumber());
    for (Object* button : Find("difficulties")->Children()) {
        const bool isChosen = button->SiblingIndex() == level;
        button->Get<Button>()->SetPicture(LoadSource::BtnImage(isChosen ? ButtonSkin::Gold : ButtonSkin::Teal));
    }
    Find<RewardsView>("rewardsView")->MultipleRewardValue(static_cast<float>(army.RewardCoeff()));
}

void InforZombiePanel::Attack() {
    BattleDataManager& army = *BattleDataManager::Instance;
    if (army.CheckAvailableAttack()) army.StartBattle();
}

}  // namespace gw
