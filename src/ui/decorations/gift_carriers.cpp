/*
 * Runs the train and the helicopter that drop gifts on the map, each in an endless task over a
 * route from the city plan. Both hide the sprite between runs, ride to the stop, call Leave on
 * their MapGift and ride out. The gift's active state is the only signal back: a tap clears it.
 */
#include "ui/decorations/gift_carriers.hpp"

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/city_map/city_plan.hpp"
#include "ui/decorations/map_gift.hpp"

namespace gw {
namespace {

constexpr float trainVelocity = 4;
constexpr float helicopterVelocity = 2;
constexpr float flightGapSeconds = 60;
constexpr float hoverSeconds = 1;

}  // namespace

void TrainEnvir::Configure(const Attributes& attributes) {
    attributes.Read("track", trackNumber);
    attributes.Read("time-wait", timeWait);
}

Task TrainEnvir::Run() {
    // `at` checks the range, and a negative number becomes a huge index that fails the same check.
    const CityPlan::Delivery& track = CityPlan::Get().trains.at(static_cast<std::size_t>(trackNumber));
    MapGift* gift = Find<MapGift>("trainGift");
    for (;;) {
        image->SetActive(false);
        image->GetObject()->SetPosition(track.start);
        co_await RealSeconds(timeWait);
        image->SetActive(true);
        co_await Drive(track.stop, Ease::OutQuad);
        // Leave activates the gift, so the wait below holds the train until a tap hides it.
        gift->Leave(track.gift);
        while (gift->IsActive()) co_await NextFrame();
        co_await Drive(track.exit, Ease::InQuad);
    }
}

Task TrainEnvir::Drive(Vec2 to, Ease ease) {
    Animate("city/train");
    // Each leg draws its own speed from 3 to 5; the ease reshapes the motion but not its duration.
    co_await MoveTo(to, Random::Range(trainVelocity - 1, trainVelocity + 1)).SetEase(ease);
    StopAnimation();
}

Task HelicopterEnvir::RunHelicopterEnvir() {
    const CityPlan::Delivery& flight = CityPlan::Get().helicopter;
    MapGift* gift = Find<MapGift>("helicopterGift");
    for (;;) {
        image->SetActive(false);
        // Noted before the wait, so a gift taken during these 60 seconds still costs this flight,
        // and the next comes a full gap later.
        const bool isGiftLying = gift->IsActive();
        co_await RealSeconds(flightGapSeconds);
        if (isGiftLying) continue;

        image->GetObject()->SetPosition(flight.start);
        image->SetActive(true);
        Animate("city/helicopter_in");
        co_await MoveTo(flight.stop, helicopterVelocity).SetEase(Ease::OutSine);
        co_await RealSeconds(hoverSeconds);
        gift->Leave(flight.gift);
        Animate("city/helicopter_out");
        co_await MoveTo(flight.exit, helicopterVelocity).SetEase(Ease::InSine);
        StopAnimation();
    }
}

}  // namespace gw
