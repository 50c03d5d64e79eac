/*
 * Plays gift codes through the real dialog and through GiftCodeManager directly. The tests start
 * the game first and then put their own codes into the static PullSourceManager::giftCodes, which
 * the lookup and the dialog read.
 */
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "events/gift_codes/gift_code_manager.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;
using GiftCodes = GameTest;

// Both offsets count from the game clock at the moment of the call, so a negative one lies in the
// past.
GiftCodeStat Code(std::string code, std::chrono::seconds from, std::chrono::seconds to, int idReward = 50) {
    const DateTime now = WorldClockManager::GetCurrentDateTime();
    return {Date::ConvertToDate(now + from), Date::ConvertToDate(now + to), std::move(code), "", idReward};
}

TEST_F(GiftCodes, OnlyAnExactCodeInItsWindowWithAPackageIsAvailable) {
    StartAtHome();
    // NOW has a window of a single instant, which still counts because both ends are included.
    // OVER is listed twice, and its expired first entry decides although the second is open.
    PullSourceManager::giftCodes = {Code("NOW", 0s, 0s), Code("OVER", -9s, -1s), Code("SOON", 1s, 9s),
                                    Code("EMPTY", -9s, 9s, 9999), Code("OVER", -9s, 9s)};
    EXPECT_EQ(GiftCodeManager::CheckGiftCode("NOW").idReward, 50);
    for (const char* code : {"now", "NOW ", "", "OVER", "SOON", "EMPTY"})
        EXPECT_EQ(GiftCodeManager::CheckGiftCode(code).errorKey, "not available gift code") << code;
}

TEST_F(GiftCodes, TheLinkOpensOnlyAWebPageAndTheGiftIsPaidAsItCloses) {
    Driver& game = StartAtHome();
    PullSourceManager::giftCodes = {Code("A", 0s, 1h), Code("B", 0s, 1h)};
    // A is offered first, and tapping its link must open nothing because the address is not a web
    // page. Once A is redeemed, the dialog offers B, whose page is the only one recorded.
    PullSourceManager::giftCodes[0].url = "file:///etc/passwd";
    PullSourceManager::giftCodes[1].url = "https://example.org/b";
    const auto openAndTapLink = [&] {
        for (const char* id : {"settingBtn", "redeemBtn", "giftCodeLink"}) game.Tap(id);
    };
    openAndTapLink();
    game.Tap("giftCodeInput");
    game.Type("A\n");
    game.Tap("normalBtn");
    game.Wait(3);
    EXPECT_EQ(UserAssetManager::Balance(CurrencyType::diamond), 50 + 20);

    openAndTapLink();
    EXPECT_THAT(game.GetDevice().OpenedPages(), testing::ElementsAre("https://example.org/b"));
}

TEST_F(GiftCodes, ARefusalShowsUntilTheNextCodeIsTyped) {
    Driver& game = StartAtHome();
    for (const char* id : {"settingBtn", "redeemBtn", "giftCodeInput"}) game.Tap(id);
    // The newline submits the code by itself; the single letter typed later has none, so typing
    // alone must clear the refusal.
    game.Type("NOPE\n");
    game.Wait(0.1f);
    EXPECT_THAT(game.TextOf("checkGiftCodeText"), testing::HasSubstr("not available"));
    game.Type("G");
    game.Wait(0.1f);
    EXPECT_FALSE(game.IsVisible("checkGiftCodeText"));
}

TEST_F(GiftCodes, ACodeWithoutAPageOffersNoLink) {
    Driver& game = StartAtHome();
    PullSourceManager::giftCodes = {Code("A", 0s, 1h)};
    for (const char* id : {"settingBtn", "redeemBtn"}) game.Tap(id);
    // Waiting for the input proves that the dialog is open; otherwise the missing link would prove
    // nothing.
    game.UntilVisible("giftCodeInput");
    EXPECT_FALSE(game.IsVisible("haveGiftCode"));
}

}  // namespace
}  // namespace gw
