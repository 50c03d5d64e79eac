#pragma once

namespace gw {

/// The guides that the player has been through. A fresh one is a new player's.
struct TutorialData {
    bool isTutIntroDone = false;
    bool isBonusSoldier = false;
    int guide = 0;  ///< Stored only.

    static void Fields(auto& field) {
        field("isTutIntroDone", &TutorialData::isTutIntroDone);
        field("isBonusSoldier", &TutorialData::isBonusSoldier);
        field("guide", &TutorialData::guide);
    }
};

}  // namespace gw
