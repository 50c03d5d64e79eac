#pragma once

#include <optional>

#include "economy/buildings/construction_type.hpp"
#include "missions/daily/daily_mission_data.hpp"
#include "missions/guides/guide.hpp"
#include "missions/main/main_mission_chapter.hpp"

namespace gw {

class Button;
class GoldFactoryControl;

/// Where the missions' Go buttons lead in the home scene. The guides listen to the screens that they pass through.
class MainMissionContent : public Singleton<MainMissionContent> {
public:
    /// The player has asked the way to a construction site.
    static inline Event<> OnBuildConstructionMission;

    /// Diamonds turn up by themselves, and a mine without a free site has nowhere to build: no way to show.
    static bool HasGuide(MissionTask task);
    static bool HasGuide(DailyMissionName kind) { return kind != DailyMissionName::farmDiamond; }

    void Go(MissionTask task);
    void Go(DailyMissionName kind);

    /// For the world map as it starts: finds the camp that the player was sent for. False if there is none.
    static bool KillZombiesGuide3();

protected:
    void OnCreate() override;

private:
    void BuildGuide(const Component* site);
    /// The first factory that a player builds shows where its products are taken: the bubble, not the building.
    void CollectGuide(GoldFactoryControl* factory);
    void UpgradeLineGuide(int line);
    void UpgradeTierGuide(int tier);
    void UpgradeFactoryGuide(int slot, Button* button);
    void BuyResourceGuide(ResourceHouseType house);
    void UpgradeConstructionGuide(ConstructionType type);
    void UpgradeArmiesGuide(bool isSoliderTab);
    /// Leads to the research machine, and to one of its buttons if one is given.
    void TechGuide(Button* button);
    void EarnFreeTurnGuide();
    void KillZombiesGuide(int level);

    /// From the first factory that a player builds until the player first collects, with the finger or without it.
    bool isCollectDue = false;

    /// Carried over to the world map.
    static inline std::optional<int> currentLevelZombie;

    // Guides of different kinds may run together.
    Guide building{this};
    Guide factory{this};
    Guide resource{this};
    Guide construction{this};
    Guide armies{this};
    Guide slotMachine{this};
    Guide tech{this};
    Guide freeTurn{this};
    Guide zombies{this};
    Guide collect{this};
};

}  // namespace gw
