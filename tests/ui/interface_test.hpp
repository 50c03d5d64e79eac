#pragma once

#include "platform/engine/layout/layout.hpp"
#include "support/game_test.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {

/// The game at home, with an account of what its screens were told.
class InterfaceTest : public GameTest {
protected:
    Action Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    /// The entries since the last call.
    std::vector<std::string> Heard() { return std::exchange(log, {}); }

    /// A canvas in the current scene, over the HUD.
    static Object* Stage(const std::string& content) {
        return InstantiateXml("<screen order='8'>" + content + "</screen>", nullptr);
    }

    std::vector<std::string> log;
    Tracked listener;
};

}  // namespace gw
