/*
 * Lays pages side by side on a strip and moves the strip to show one of them. A drag shifts it
 * directly; on release, or from an arrow, `MovePage` changes `currentPage` and `SmoothMove` slides
 * the strip to the place which that number gives. The dots follow the same number.
 */
#include "ui/input/swiping_manager.hpp"

#include "platform/engine/canvas/button.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/time/tween.hpp"

namespace gw {
namespace {

/// The share of a page that a drag must cover to turn it, and the most that it can pull beyond either end.
constexpr float percentThreshold = 0.2f;
constexpr float easingSeconds = 0.5f;

/// Positive toward the next page.
float Difference(const PointerEvent& event) {
    return event.pressPosition.x - event.position.x;
}

}  // namespace

void SwipingManager::OnCreate() {
    strip = Find("strip");
    currentPageObj = Find("dots");
    for (Object* page : strip->Children()) {
        const auto index = static_cast<float>(page->SiblingIndex());
        // Anchors are in widths of the strip: index 0 spans 0 to 1, index 1 spans 1 to 2.
        page->SetAnchors({index, 0}, {index + 1, 1});
        Instantiate("ui/page_dot", currentPageObj);
    }
    Find<Button>("nextBtn")->SetOnClick(this, [this] { MovePage(true); });
    Find<Button>("previousBtn")->SetOnClick(this, [this] { MovePage(false); });
}

void SwipingManager::SetupPage(int pageNumber) {
    currentPage = pageNumber;
    Tween::KillAll(strip);
    strip->SetPositionX(PanelLocation());
    SetColorCurrentPage();
}

void SwipingManager::MovePage(bool isNext) {
    if (CanTurn(isNext)) {
        currentPage += isNext ? 1 : -1;
        SetColorCurrentPage();
        OnDoneDragNextSlide.Raise(currentPage);
    }
    // Also runs when there is no page to turn to, to bring a pulled strip back.
    SmoothMove();
}

void SwipingManager::OnDrag(const PointerEvent& event) {
    const float difference = Difference(event);
    const float slack = Width() * percentThreshold;
    Tween::KillAll(strip);
    // With a width of 1000, page 2 rests at -1000, and a drag of 300 toward the next page puts the
    // strip at -1300. If page 2 is the last, the pull stops at 200, so at -1200.
    strip->SetPositionX(PanelLocation() -
                        (CanTurn(difference > 0) ? difference : std::clamp(difference, -slack, slack)));
}

void SwipingManager::OnEndDrag(const PointerEvent& event) {
    const float share = Difference(event) / Width();
    // Of a width of 1000, a drag of 200 turns the page and one of 199 slides back.
    std::abs(share) >= percentThreshold ? MovePage(share > 0) : SmoothMove();
}

void SwipingManager::SetColorCurrentPage() {
    for (Object* dot : currentPageObj->Children()) {
        dot->Get<Image>()->SetColor(NamedColor(dot->SiblingIndex() + 1 == currentPage ? "gold" : "grey"));
    }
}

void SwipingManager::SmoothMove() {
    const auto slide = [this, from = strip->Position().x, to = PanelLocation()](float t) {
        strip->SetPositionX(std::lerp(from, to, glm::smoothstep(0.0f, 1.0f, t)));
    };
    Tween::KillAll(strip);
    // Linear, because `smoothstep` has already eased `t`.
    Tween::Start(strip, easingSeconds, Clock::Game, slide).SetEase(Ease::Linear);
}

}  // namespace gw
