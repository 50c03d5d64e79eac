#pragma once

#include <array>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class ObjectOnWorldMap;
class Slider;

/// The sheet that finds a camp of a chosen level. The choices are kept in the preferences.
class SearchWorldMapPanel : public Singleton<SearchWorldMapPanel> {
public:
    /// The camp level, from 0. It can be set from the creation of the scene on.
    Handle<Slider> levelSelectionSlider;
    Handle<ObjectOnWorldMap> currentSelectedObj;

    void OpenSearchPanel();
    /// Jumps to one of the chosen level's camps, and points at it.
    void SearchZombie();
    /// Jumps to a place, and sets up what is near it.
    static void SearchObj(Vec2 position);

protected:
    void OnCreate() override;

private:
    void UpdateTypeAndLevel();
    void OnClickTypeSelectionBtn(int type);
    void UpdateLevelText();
    void OnClickSearchBtn();
    void Close();
    void RemovePointer();
    void BeforeExitScene();
    int CurrentLevelSelection() const;
    Object* SelectedTypeBtn() const;

    Handle<Object> searchPanel;
    /// Camps, and three kinds that find nothing.
    std::array<Handle<Button>, 4> typeSelectionBtn;
    int currentTypeSelection = 0;
};

}  // namespace gw
