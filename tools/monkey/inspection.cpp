/*
 * Tests the game's state between actions and names the places in front. The checks report by
 * throwing, while PlacesInView gives a kind, a space and a name, the form that the monkey's
 * summary splits again.
 */
#include "monkey/inspection.hpp"

#include "core/save/local_data.hpp"
#include "core/save/local_data_manager.hpp"
#include "driver/driver.hpp"
#include "driver/screen_query.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/dialog_base.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

std::string NameOf(const Component& component) {
    const Object* object = component.GetObject();
    return object->name.empty() ? screen::PathOf(object) : object->name;
}

}  // namespace

void CheckWords() {
    if (screen::ShowsMissingWord()) throw DriveError("a word is missing from the language table");
}

void CheckRecord() {
    if (LocalDataManager::localUserId.empty()) return;
    const std::string text = LocalDataManager::Gather().Print();
    // A field that Parse drops or alters shows up as a difference between the two texts. One that
    // Print leaves out is in neither, so it goes unnoticed here.
    if (LocalData::Parse(text).Print() != text) throw DriveError("the record reads back changed");
}

std::vector<std::string> PlacesInView() {
    std::vector<std::string> places{"scene " + SceneTree::CurrentName()};
    if (Dialog::Instance && Dialog::TopDialog()) places.push_back("dialog " + NameOf(*Dialog::TopDialog()));
    if (FullSizePanelManager::IsAnyOpen()) {
        const FullSizePanel* panel = FullSizePanelManager::Instance->LastChildOpen();
        if (panel) places.push_back("panel " + NameOf(*panel));
    }
    return places;
}

}  // namespace gw
