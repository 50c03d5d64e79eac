#pragma once

#include <vector>

#include "army/battle/combat_rules.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Image;
class Sprite;
class Text;

/// What the player defends. It is built before their eyes, heals on the city's iron, and loses the battle by falling.
class WallBattleFieldControl : public Singleton<WallBattleFieldControl> {
public:
    const WallHealth& Health() const { return health; }
    void BeAttack(int damage);

    /// Hammers the gate together, and ends when it stands.
    Task BuildTheFirstClass();
    /// Raises the rest, outward from the gate.
    Task BuildOtherClasses();

protected:
    void OnCreate() override;

private:
    struct Piece {
        Handle<Sprite> sprite;
        Frames states;  ///< Intact, damaged, broken.
    };

    void PlacePieces();
    void InitWallInfor();
    Task BuildPiece(Piece piece, int strikes);
    void UpdateHp();
    Task RecoveryHealth();
    void OnStartGame();
    void OnEndGame();

    WallHealth health;
    std::vector<std::vector<Piece>> groups;
    TaskHandle recoveryHealth;
    Handle<Object> canvas;
    Handle<Image> fillHpImage;
    Handle<Text> hpText;
};

}  // namespace gw
