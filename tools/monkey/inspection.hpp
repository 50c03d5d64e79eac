#pragma once

#include <string>
#include <vector>

namespace gw {

/// Throws DriveError if a word that no language table has is on the screen.
void CheckWords();
/// Throws DataError if the game as it stands would not load again.
void CheckRecord();
/// The scene, and the dialog and panel in front, such as "dialog settingDialog".
std::vector<std::string> PlacesInView();

}  // namespace gw
