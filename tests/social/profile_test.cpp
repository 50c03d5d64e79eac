/*
 * Tests what players see of one another: user names, the list of recent players, profiles,
 * renames, record rewards and visits to another city. Most tests store a record on the test
 * server, start a read or a check, and then change something before the answer arrives: another
 * dialog opens or the server stops. Time moves only when the driver waits, so the code between two
 * waits fixes what is still under way. Reads that fail must be reported as such and must not be
 * remembered as results.
 */
#include <nlohmann/json.hpp>

#include "backend/account_test.hpp"
#include "backend/cloud/service_call.hpp"
#include "core/app/game_controller.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/input_field.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "social/players/change_user_name_dialog.hpp"
#include "social/players/player_lookup.hpp"
#include "social/players/player_profile_dialog.hpp"
#include "social/players/player_profile_manager.hpp"
#include "social/players/user_name.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/home/user_manager.hpp"

namespace gw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Not;

TEST(UserName, IsLettersOfAnyScriptDigitsAndUnderscores) {
    // The limit counts characters, not bytes: the third name has exactly 16 characters in 30
    // bytes.
    for (const char* name : {"Tom_99", "Jürgen", "Ярослава_Мудрая1", "李雷"}) {
        EXPECT_TRUE(IsValidUserName(name, "Old")) << name;
    }
    // Refused are an empty name, the present one, the word "unknow", a space, a dash, a symbol
    // that is no letter, a byte that is not UTF-8, and 17 characters.
    for (const char* name : {"", "Old", "unknow", "Tom 99", "Tom-99", "a€", "a\xff", "SeventeenLetters_"}) {
        EXPECT_FALSE(IsValidUserName(name, "Old")) << name;
    }
}

class Profiles : public AccountTest {
protected:
    /// Presses the rename dialog's button without letting a frame pass, so the check is still on its way.
    static void AskForName(std::string_view name, std::string_view button) {
        ChangeUserNameDialog::Instance->Find<InputField>("nameInput")->SetText(name);
        ChangeUserNameDialog::Instance->Find<Button>(button)->Click();
    }

    /// A real player whose stored level, 11, is shown as 12.
    static void StoreAnn() {
        Server().Set("Users/Ann", R"({"userName": "Annie", "userAssetData": {"level": 11, "avaId": 5}})");
    }

    void AskForAnn() {
        PlayerProfileManager::GetPlayerProfile("Ann", [this](bool isReal, const PlayerProfileData& profile) {
            annAnswers.emplace_back(isReal, profile.levelPlayer);
        });
    }

    /// Each answer to `AskForAnn`: whether she proved real, and her level.
    std::vector<std::pair<bool, int>> annAnswers;
};

TEST_F(Profiles, TheRecentListIsFilledUpAndEnteredOnlyOnce) {
    StartAtHome();
    // A reference to the manager's own list, so it shows each later refill without being fetched
    // again.
    const auto& ids = PlayerProfileManager::Instance->listRecentId;
    Server().Set("Recent users", R"([{"id": "Ann"}, {"x": 1}, {"id": "Bob"}])");
    PlayerProfileManager::InitListRecentUsers();
    driver->Wait(0.2f);
    // The entry without an id is skipped, and made-up ids of ten letters follow the two real ones
    // until there are 299.
    ASSERT_EQ(ids.size(), 299u);
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 3), ElementsAre("Ann", "Bob", MatchesRegex("[A-Y]{10}")));
    const std::string shared = Server().Get("Recent users").Text();
    // The player enters their own id in the shared list, yet the local list leaves it out, as the
    // last check on ids shows.
    EXPECT_THAT(shared, testing::HasSubstr(CloudManager::UserId()));

    PlayerProfileManager::InitListRecentUsers();
    driver->Wait(0.2f);
    // The second call finds the player already entered and leaves the stored text as it was.
    EXPECT_EQ(Server().Get("Recent users").Text(), shared);
    EXPECT_THAT(ids, Not(Contains(CloudManager::UserId())));

    // With nobody to choose from, a random pick is a made-up id, of eight letters this time.
    PlayerProfileManager::Instance->listRecentId.clear();
    EXPECT_THAT(PlayerProfileManager::GetRandomNameId(), MatchesRegex("[A-Y]{8}"));
}

TEST_F(Profiles, TheNeighboursOfANewServerHaveNamesAndCitiesOfTheirLevel) {
    StartAtHome();
    const online::Snapshot recent = Server().Get("Recent users");
    // Ordered by level, so the first entry is the lowest level seen and the last the highest.
    std::map<int, std::size_t> factoriesByLevel;
    for (std::size_t slot = 0; slot < recent.ChildCount(); ++slot) {
        const std::string id = recent.Child(slot).Child("id").Text();
        if (id == CloudManager::UserId()) continue;
        // The answers come during the wait below, after this pass of the loop has ended. The id is
        // therefore captured by value, while the map outlives them all.
        PlayerProfileManager::GetPlayerProfile(id, [&, id](bool isReal, const PlayerProfileData& profile) {
            EXPECT_TRUE(isReal) << id;
            EXPECT_THAT(profile.playerName, Not(testing::StartsWith(id.substr(0, 4)))) << id;
            PlayerProfileManager::GetPlayerMap(id, [&](const PlayerProfileData& shown, const PlayerMapData* map) {
                // A city that could not be read counts as zero factories. Players of the same
                // level overwrite each other, so the map holds one city for each level.
                factoriesByLevel[shown.levelPlayer] = map ? map->factoryTiers.size() : 0;
            });
        });
    }
    driver->Wait(1);
    ASSERT_GT(factoriesByLevel.size(), 10u);
    EXPECT_LT(factoriesByLevel.begin()->second, factoriesByLevel.rbegin()->second);
    EXPECT_GT(factoriesByLevel.rbegin()->first, 30);
}

TEST_F(Profiles, ASlowAnswerDoesNotFillAnotherPlayersDialog) {
    Driver& game = StartAtHome();
    Server().Set("Users/Ann", R"({"userName": "Annie"})");
    Dialog::OpenPlayerProfileDialog("Ann", "", 0);
    // No frame has passed since the dialog opened, so Ann's read is still under way and its answer
    // arrives while the next dialog is showing.
    Dialog::CloseAllCurrentDialogs();
    // Read as a path, this id would be Ann's.
    Dialog::OpenPlayerProfileDialog("Ann/", "Mallory", 0);
    std::string waiter;
    PlayerProfileManager::GetPlayerProfile("Ann", [&](bool, const auto& profile) { waiter = profile.playerName; });
    game.Wait(1);
    EXPECT_EQ(game.TextOf("playerProfileDialog/nameText"), "Mallory");
    // Closing the dialog does not cancel the read: another asker still gets the name.
    EXPECT_EQ(waiter, "Annie");
}

TEST_F(Profiles, ARenameIsPaidForInTheSaveThatStoresIt) {
    // One diamond less than the 1000 that a paid rename costs.
    Driver& game = StartAtHome([](LocalData& record) { record.userAssetData->Balance(CurrencyType::diamond) = 999; });
    Dialog::OpenChangeUserNameDialog();
    AskForName("Tom_99", "freeBtn");
    // Opened while the name is still being checked. The rename then ends underneath and must not
    // close the dialog on top.
    Dialog::OpenSettingDialog();
    const DialogBase* covering = Dialog::TopDialog();
    game.Wait(0.5f);
    EXPECT_EQ(SavedFile().userName, "Tom_99");
    // The free rename is used up in the same save that holds the new name, so a reload cannot find
    // one without the other.
    EXPECT_EQ(SavedFile().userAssetData->changeUserNameTimes, 0);
    EXPECT_EQ(Dialog::TopDialog(), covering);

    game.Back();
    game.UntilVisible("changeUserNameDialog/diamondBtn");
    EXPECT_EQ(game.TextOf("changeUserNameDialog/diamondBtn"), "1000");
    AskForName("Poor", "diamondBtn");
    game.Wait(0.5f);
    // With 999 diamonds the paid rename is refused and the name stays.
    EXPECT_EQ(LocalDataManager::localUserName, "Tom_99");
    UserAssetManager::AddCurrenciesUser({CurrencyType::diamond, 1});
    AskForName("Rich", "diamondBtn");
    game.Wait(0.5f);
    EXPECT_EQ(SavedFile().userName, "Rich");
    // One more diamond made exactly 1000, which is enough and leaves zero in the same file as the
    // new name.
    EXPECT_EQ(SavedFile().userAssetData->Balance(CurrencyType::diamond), 0);

    Dialog::OpenChangeUserNameDialog();
    AskForName("Late", "diamondBtn");
    GameController::ResetLocalDataAndState();
    game.Wait(0.5f);
    EXPECT_NE(LocalDataManager::localUserName, "Late");
}

TEST_F(Profiles, TwoRisesOfARecordAreOneReward) {
    Driver& game = StartAtHome();
    RecordManager::UpdateLuckyPersonRecord(1);
    RecordManager::UpdateLuckyPersonRecord(1'000'000);
    EXPECT_EQ(game.TextOf("avaBg"), "2");
    game.Tap("avaBg");
    EXPECT_FALSE(game.IsVisible("luck-record/progressText")) << "the top rank has no next";
    EXPECT_EQ(game.TextOf("constructions-record/progressText"), "(1/3)");
    EXPECT_THAT(game.TextOf("zombies-record/progressText"), MatchesRegex("\\(NormalLv\\.[0-9]+\\)"));
    game.Tap("luck-record/rankIcon");
    game.Tap("normalBtn");
    EXPECT_TRUE(GetCardPanel::IsShown());
    // One claim settles both rises: no record has a reward left, and the badge on the avatar is
    // empty.
    EXPECT_THAT(MissionDataManager::Instance->recordData->rewardState, Not(Contains(true)));
    EXPECT_EQ(game.TextOf("avaBg"), "");
}

TEST_F(Profiles, AProfileThatCouldNotBeReadIsReadAgainAtTheNextAsk) {
    Driver& game = StartAtHome();
    StoreAnn();
    // The read is given up while the server stays away, and the game links again once it is back.
    Server().SetRunning(false);
    Dialog::OpenPlayerProfileDialog("Ann", "Met", 0);
    // Asked while the dialog's read is under way. It is answered as not real, with level 0, when
    // that read is given up.
    AskForAnn();
    game.Wait(20);
    EXPECT_EQ(game.TextOf("playerProfileDialog/nameText"), "Met");
    Dialog::CloseAllCurrentDialogs();
    Server().SetRunning(true);
    game.Wait(5);

    // A visit asks for the profile again too, and an ask meanwhile waits for the same read.
    int visitedLevel = -1;
    PlayerProfileManager::GetPlayerMap("Ann", [&](const PlayerProfileData& host, const PlayerMapData* city) {
        visitedLevel = city ? host.levelPlayer : -1;
    });
    AskForAnn();
    Dialog::OpenPlayerProfileDialog("Ann", "Met", 0);
    game.Wait(1);
    EXPECT_EQ(game.TextOf("playerProfileDialog/nameText"), "Annie");
    EXPECT_EQ(visitedLevel, 11);
    // The failure was given once and not kept: the second ask reads again and finds the stored
    // level.
    EXPECT_THAT(annAnswers, ElementsAre(std::pair(false, 0), std::pair(true, 11)));
}

TEST_F(Profiles, AProfileWhoseLinkWasLostAfterTheNameIsNotKeptAsWhole) {
    Driver& game = StartAtHome();
    StoreAnn();
    AskForAnn();
    // Answered just after the name, this read takes the server away before the level and avatar are asked for.
    Online().database.Read("Users/Ann/userName",
                           [](online::Status, const online::Snapshot&) { Server().SetRunning(false); });
    game.Wait(20);
    Server().SetRunning(true);
    game.Wait(5);
    AskForAnn();
    game.Wait(1);
    // A name without the rest counts as no profile: the first answer is not real and has level 0,
    // and the next ask reads everything anew.
    EXPECT_THAT(annAnswers, ElementsAre(std::pair(false, 0), std::pair(true, 11)));
}

TEST_F(Profiles, ACityIsMadeOnlyOfEveryReadOfIt) {
    StartAtHome();
    const auto answer = [](const char* json) {
        return Answer{online::Status::Ok, online::Snapshot(nlohmann::json::parse(json))};
    };
    const Answer factories = answer(R"([{"tier": 3}, {"tier": 1}])");
    const Answer buildings = answer("[0, 2, 0, 0, 0, 4]");
    const Answer houses = answer(R"({"turbine": {"upgradeNumber": 5}})");
    const std::optional<PlayerMapData> city = PlayerLookup::CityFrom(factories, buildings, houses);
    ASSERT_TRUE(city);
    EXPECT_THAT(city->factoryTiers, ElementsAre(3, 1));
    EXPECT_THAT(city->buildingUpgradeNumber, ElementsAre(0, 2, 0, 0, 0, 4));
    // Houses are stored by name and come out by place: the turbine is the second of six, and those
    // without an entry count as 0.
    EXPECT_THAT(city->resourceHouseUpgradeNumber, ElementsAre(0, 5, 0, 0, 0, 0));

    // The link lost before one of the three answers: the others alone would show that part at the first level.
    const Answer lost;
    EXPECT_FALSE(PlayerLookup::CityFrom(lost, buildings, houses));
    EXPECT_FALSE(PlayerLookup::CityFrom(factories, lost, houses));
    EXPECT_FALSE(PlayerLookup::CityFrom(factories, buildings, lost));
}

TEST_F(Profiles, AVisitToACityThatCouldNotBeReadSaysSoAndStaysWhereItWas) {
    Driver& game = StartAtHome();
    // Ann's profile was not read as her dialog opened, so her visit reads it first; Bob's dialog shows his.
    for (const auto& [id, name] : {std::pair("Ann", "Annie"), std::pair("Bob", "Bobby")}) {
        SCOPED_TRACE(id);
        // Compared as a string_view, because two plain character pointers would compare their
        // addresses.
        const bool isProfileShown = name == std::string_view("Bobby");
        Server().Set(
            fmt::format("Users/{}", id),
            fmt::format(R"({{"userName": "{}", "buildingData": {{"upgradeNumber": [0, 2, 0, 0, 0, 0]}}}})", name));
        // The server is away while Ann's dialog opens, so it keeps the name "Met" that it was
        // given, and is there for Bob's.
        Server().SetRunning(isProfileShown);
        Dialog::OpenPlayerProfileDialog(id, "Met", 0);
        game.UntilVisible("visitBtn");
        EXPECT_EQ(game.TextOf("playerProfileDialog/nameText"), isProfileShown ? name : "Met");
        // The game gets five seconds to link again, so that the loss below falls on the visit and
        // not on the dialog.
        Server().SetRunning(true);
        game.Wait(5);
        // The link is lost before the visit's reads leave.
        PlayerProfileDialog::Instance->Find<Button>("visitBtn")->Click();
        Server().SetRunning(false);
        game.Wait(2);
        Server().SetRunning(true);
        game.UntilVisible("flashText");
        EXPECT_EQ(game.TextOf("flashText"), "The server cannot be reached. Please try again.");
        // The failed visit leaves the player at home with the dialog still open, so the same
        // button can try again.
        EXPECT_EQ(SceneTree::CurrentName(), "MainMenu");
        EXPECT_TRUE(game.IsVisible("visitBtn"));
        game.Tap("visitBtn");
        game.UntilScene("OtherUserMap");
        game.UntilVisible("host");
        EXPECT_EQ(game.TextOf("host/nameText"), name);
        // The stored upgrade number is 2, and the shown level is one more.
        EXPECT_EQ(game.TextOf("TechCenter/name"), "Tech Center (Lv.3)");
        game.Tap("homeBtn");
        game.UntilScene("MainMenu");
        // Otherwise the wait for the message in the second round could be met by the one left from
        // the first.
        game.UntilGone("flashText");
    }
}

TEST_F(Profiles, AVisitedCityThatCannotBeReadIsLeftForWhereTheVisitBegan) {
    Driver& game = StartAtHome();
    StoreAnn();
    // Set by hand, so that the scene opens without the reads a visit makes beforehand and has to
    // meet the lost link itself.
    PlayerProfileManager::Instance->currentPlayerId = "Ann";
    LoadSceneManager::LoadScene(SceneName::OtherUserMap);
    Server().SetRunning(false);
    game.Wait(2);
    Server().SetRunning(true);
    game.UntilScene("MainMenu");
    EXPECT_FALSE(game.IsVisible("host"));
}

}  // namespace
}  // namespace gw
