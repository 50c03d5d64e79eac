#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/scene/component.hpp"

namespace gw {

enum class ArmiesType;

class ArmiesBattleFieldControl;
class ZombieBattleFieldControl;

/// The portrait of the unit or zombie that was last looked at. A tap on it unfolds the figures.
class ProfileBoard : public Singleton<ProfileBoard> {
public:
    void ViewSoliderProfile(const ArmiesBattleFieldControl& solider);
    void ViewHeavyTankProfile(const ArmiesBattleFieldControl& tank);
    void ViewZombieProfile(const ZombieBattleFieldControl& zombie);

protected:
    void OnCreate() override;

private:
    struct Profile {
        std::string portrait;
        std::string name;
        int level = 0;
        /// The tier that its stars stand for.
        int rank = 0;
        std::array<std::string, 4> attack;
        /// Hit points and armour, which only a zombie has. It has no tier instead.
        std::optional<std::array<std::string, 2>> body;
    };

    static Profile OfUnit(const ArmiesBattleFieldControl& unit, ArmiesType type, int level, int tier);
    void Show(const Profile& profile);
    void OnClickProfileCharacter();
};

}  // namespace gw
