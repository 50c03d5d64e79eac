/*
 * Sets up what buildings and houses share on the map, and formats their effect values. Taps on the
 * picture and on the marker both end in OnTap. The name label is built on creation and again when
 * the language changes or this construction is upgraded.
 */
#include "economy/buildings/construction.hpp"

#include "core/language/language_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/upgrade_lv_tw.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/input/click_2d_item.hpp"

namespace gw {

std::string EffectText(float value) {
    return Master::DecimalText(Master::RoundDecimals(value, 3));
}

UpgradeDetail UpgradeDetail::OfEffect(float current, float next, const std::string& suffix) {
    // From 1 to 1.26 the increment shows as 0.3. From 1 to 1.04 it would round to 0, so the
    // unrounded difference is used and shows as 0.04.
    const float rounded = Master::RoundDecimals(next - current, 1);
    return {{"UI", "current effect level"},
            {"UI", "next effect level"},
            EffectText(current) + suffix,
            EffectText(rounded != 0 ? rounded : next - current) + suffix};
}

void Construction::OnCreate() {
    body = Find<Sprite>("body");
    marker = Find("marker");
    nameLabel = Find("nameLabel");

    // The picture is set first, because the roof takes its place from that picture's "top" point.
    body->SetPicture(constructionType.PictureName());
    Find("roof")->SetPosition(body->GetPicture().Point("top"));

    Find<Click2dItem>("body")->OnClick.Subscribe(this, &Construction::OnTap);
    Find<Button>("marker")->SetOnClick(this, &Construction::OnTap);
    LanguageManager::OnChangeLanguage.Subscribe(this, &Construction::UpdateName);
    UpgradeLvTw::AfterUpdateInfor.Subscribe(this, [this](ConstructionType type) {
        // The event is shared by all constructions and carries the type that changed, so the
        // others skip the work.
        if (type == constructionType) UpdateName();
    });
    UpdateName();
}

void Construction::PlayOverlay(std::string_view frames, float fps) {
    StartTask(Master::PlayAnimationFPS(Find<Sprite>("overlay"), LoadFrames(frames), fps, {.isLoop = true}));
}

void Construction::UpdateName() {
    std::string name = ConstructionManager::NameConstruction(constructionType);
    if (constructionType.HasLevels()) name += " (" + ConstructionManager::LevelText(constructionType) + ")";
    nameLabel->Find<Text>("name")->SetText(name);
}

}  // namespace gw
