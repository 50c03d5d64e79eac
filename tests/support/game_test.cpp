#include "support/game_test.hpp"

#include "core/save/local_data.hpp"
#include "driver/player_record.hpp"

namespace gw {

Driver& GameTest::StartAtHome(const std::function<void(LocalData&)>& editRecord) {
    options.editRecord = [editRecord](LocalData& record) {
        SkipIntro(record);
        if (editRecord) editRecord(record);
    };
    Launch().UntilScene("MainMenu");
    // The camera's arrival blocks input for another half second.
    driver->Wait(1);
    return *driver;
}

}  // namespace gw
