/*
 * Checks when an interstitial and a banner appear and disappear.
 */
#include "backend/ads/ad_manager.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using Advertising = GameTest;

TEST_F(Advertising, AnInterstitialLoadsFirstAndEndsWhileABannerStays) {
    StartAtHome();
    AdManager::RequestBanner();
    // With nothing loaded yet, this call only starts the loading. The one a second later shows the
    // card at once.
    AdManager::ShowInterstitial();
    driver->Wait(1);
    EXPECT_FALSE(driver->IsVisible("adCard"));
    AdManager::ShowInterstitial();
    EXPECT_TRUE(driver->IsVisible("adCard"));
    driver->UntilGone("adCard", 4);
    EXPECT_TRUE(driver->IsVisible("adBanner"));
    AdManager::DestroyBanner();
    EXPECT_FALSE(driver->IsVisible("adBanner"));
}

}  // namespace
}  // namespace gw
