/*
 * Lets the player pick a kind of site and a level, then takes the camera to a random camp of that
 * level and points a finger at it. The selection is read from the preferences at creation and
 * written back before the scene is left. `currentTypeSelection` is both the chosen kind and the
 * index of the highlighted button, while the level lives only in the slider. The finger stays on
 * `currentSelectedObj` until the next press or search.
 */
#include "social/worldmap/search_world_map_panel.hpp"

#include <fmt/format.h>

#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/slider.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/random.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "social/worldmap/world_map_control.hpp"
#include "social/worldmap/world_plan.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/effects/notice_effect_manager.hpp"

namespace gw {
namespace {

constexpr int campType = 0;
constexpr Vec2 highlightMargin{20, 20};

}  // namespace

void SearchWorldMapPanel::OnCreate() {
    searchPanel = Find("searchPanel");
    levelSelectionSlider = Find<Slider>("levelSlider");
    for (int type = 0; type < std::ssize(typeSelectionBtn); ++type) {
        typeSelectionBtn[type] = Find<Button>(fmt::format("typeBtn{}", type));
        typeSelectionBtn[type]->SetOnClick(this, [this, type] { OnClickTypeSelectionBtn(type); });
    }
    for (const char* id : {"exitBtn", "outside"}) Find<Button>(id)->SetOnClick(this, &SearchWorldMapPanel::Close);
    Find<Button>("searchBtn")->SetOnClick(this, &SearchWorldMapPanel::OnClickSearchBtn);
    Slider* slider = levelSelectionSlider;
    Find<Button>("levelDownBtn")->SetOnClick(this, [slider] { slider->SetValue(slider->Value() - 1); });
    Find<Button>("levelUpBtn")->SetOnClick(this, [slider] { slider->SetValue(slider->Value() + 1); });
    slider->OnValueChanged.Subscribe(this, &SearchWorldMapPanel::UpdateLevelText);
    Input::OnAnyPress.Subscribe(this, &SearchWorldMapPanel::RemovePointer);
    LoadSceneManager::BeforeExitScene.Subscribe(this, &SearchWorldMapPanel::BeforeExitScene);
    // Comes last, as it uses the buttons and the slider found above.
    UpdateTypeAndLevel();
}

void SearchWorldMapPanel::UpdateTypeAndLevel() {
    const int stored = PlayerPrefsManager::WorldMapTypeSearch();
    // The stored value becomes an index into the buttons, so one outside them, such as -1, falls
    // back to the first.
    currentTypeSelection = stored >= 0 && stored < std::ssize(typeSelectionBtn) ? stored : 0;
    // Levels count from 0 here, so 12 levels give a range of 0 to 11. It is set before the value
    // so that the stored level meets the map's own range rather than the layout's.
    levelSelectionSlider->SetRange(0, static_cast<float>(WorldMapControl::LevelCount() - 1));
    levelSelectionSlider->SetValue(static_cast<float>(PlayerPrefsManager::WorldMapLevelSearch()));
    // Called directly so that the label is right even if setting the value brought no change to
    // report.
    UpdateLevelText();
}

void SearchWorldMapPanel::BeforeExitScene() {
    PlayerPrefsManager::SetWorldMapLevelSearch(CurrentLevelSelection());
    PlayerPrefsManager::SetWorldMapTypeSearch(currentTypeSelection);
}

int SearchWorldMapPanel::CurrentLevelSelection() const {
    // The fraction is dropped, so a slider at 4.9 means level 4, counted from 0.
    return static_cast<int>(levelSelectionSlider->Value());
}

Object* SearchWorldMapPanel::SelectedTypeBtn() const {
    return typeSelectionBtn[currentTypeSelection]->GetObject();
}

void SearchWorldMapPanel::OpenSearchPanel() {
    MusicManager::PlaySound("moving_group_zombie");
    searchPanel->SetActive(true);
    TweenManager::ScaleOpen(Find("sheet"));
    NoticeEffectManager::SetHighlight(SelectedTypeBtn(), highlightMargin, false);
}

void SearchWorldMapPanel::Close() {
    searchPanel->SetActive(false);
    NoticeEffectManager::SetOffHighlight(SelectedTypeBtn());
}

void SearchWorldMapPanel::OnClickTypeSelectionBtn(int type) {
    // The old button has to be released before the index changes, because `SelectedTypeBtn` finds
    // it through that index.
    NoticeEffectManager::SetOffHighlight(SelectedTypeBtn());
    currentTypeSelection = type;
    NoticeEffectManager::SetHighlight(SelectedTypeBtn(), highlightMargin, false);
}

void SearchWorldMapPanel::UpdateLevelText() {
    // Shown counting from 1: a slider at 2 with 10 levels reads "(3/10)".
    Find<ChangeTextLanguageControl>("searchLevelText")
        ->SetText(
            {"world", "level", {fmt::format("({}/{})", CurrentLevelSelection() + 1, WorldMapControl::LevelCount())}});
}

void SearchWorldMapPanel::OnClickSearchBtn() {
    MusicManager::PlaySound("01_ClickNext");
    Close();
    if (currentTypeSelection == campType) SearchZombie();
}

void SearchWorldMapPanel::SearchZombie() {
    // Must come before `currentSelectedObj` is replaced, or the finger on the earlier camp could
    // no longer be found.
    RemovePointer();
    // The reverse of `ZombieWorldMap::LevelRound`. With 4 camps to a level, for example, level 2
    // starts at order 8, and an offset of 3 gives 11, which divides back to level 2.
    const int order = campsPerLevel * CurrentLevelSelection() + Random::Range(0, campsPerLevel);
    currentSelectedObj = ZombieWorldMapControl::Instance->listZombie[order];
    SearchObj(currentSelectedObj->GetObject()->WorldPosition());
    NoticeEffectManager::SetFingerPointerWS(currentSelectedObj->GetObject());
}

void SearchWorldMapPanel::SearchObj(Vec2 position) {
    CameraController::SetMapPosition(position);
    // A jump is not a drag, so the camera's own stop check does not start. The event is raised
    // here instead, to wake the camp and whatever stands near it.
    WorldMapControl::OnCheckNearObj.Raise(position);
}

void SearchWorldMapPanel::RemovePointer() {
    // Nothing has been selected before the first search, though every press comes here.
    if (currentSelectedObj) NoticeEffectManager::SetOffFingerPointerWS(currentSelectedObj->GetObject());
}

}  // namespace gw
