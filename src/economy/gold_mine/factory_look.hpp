#pragma once

#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Sprite;
struct TextData;

/// A tier's portrait, rarity badge and name, for panels and dialogs.
Picture FactoryPicture(int tier);
Picture FactoryRarity(int tier);
TextData FactoryTierName(int tier);

/// A factory as it stands on a map, the player's or a visited one, with its crew at work. Layout: `gold_mine/look`.
class FactoryLook : public Component {
public:
    Handle<Sprite> body;

    /// The building of a tier, with nobody in it.
    void SetTier(int tier);
    /// Sets the crew to work, until the tier changes or the object is hidden.
    void PlayAnimWorking();
    void Show(int tier) {
        SetTier(tier);
        PlayAnimWorking();
    }

protected:
    void OnCreate() override;

private:
    void ShowSparks(Vec2 position);
    Task Weld();
    Task Dig();
    Task Cut();
    Task Crackle();

    int shownTier = 0;
    Handle<Sprite> crew;
    Handle<Sprite> sparks;
};

}  // namespace gw
