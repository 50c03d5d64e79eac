#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/calendar/onl_events_stats.hpp"
#include "events/gift_codes/gift_code_stat.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

namespace online {
class Snapshot;
}

/// Whether the operator lets this build play.
enum class Admission { GoOn, Maintenance, UpdateRequired };

/// Fetches what the operator publishes: the maintenance switch, the required version, the game data (which is then
/// `GameData()`), the event calendar and the gift codes.
class PullSourceManager : public Singleton<PullSourceManager> {
public:
    /// Once in a run, when the game data, the calendar and the gift codes are complete.
    static inline Event<> AfterPullCommonDataDone;
    /// At each sign-in, once the player's records are in place.
    static inline Event<> AfterUserDataReady;

    /// `dev` in the layout: play on the developers' records and clock.
    static inline bool isDev = false;
    /// The node that holds the players' records.
    static inline std::string userPath;
    static inline bool isPullCommonData = false;

    /// All switched off, and none, if they could not be read.
    static inline EventWindows eventWindows;
    static inline std::vector<GiftCodeStat> giftCodes;

    static inline bool isMaintain = false;
    static inline std::string urlMaintain;
    /// The published build, its page, and the diamonds promised for updating to it.
    static inline std::string verGame;
    static inline std::string linkStore;
    static inline int diamondUpdateVer = 0;

    /// Reads a flag of the operator's. Anything but true is off.
    static bool IsSwitchedOn(const online::Snapshot& flag);
    /// A node that cannot be read or used stands in nobody's way.
    static Task CheckMaintainAndUpgrade(Admission& result);
    /// Loads the shipped game data and replaces each module of which the database has another version. A module that
    /// cannot be had stays as shipped. Does nothing the second time.
    static Task PullCommonData();
    /// The name of a shipped file that the game or its embedded services cannot use, or nothing. The reason goes to
    /// the standard error.
    static std::optional<std::string> DamagedShippedFile();

protected:
    void Configure(const Attributes& attributes) override;

private:
    static Task PullModules();
};

}  // namespace gw
