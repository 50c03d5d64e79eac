#pragma once

#include "platform/engine/input/pointer.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Pages side by side, turned by a swipe or by arrows, over a row of dots. They count from 1. Template: `pages`.
class SwipingManager : public Component, public PointerHandler {
public:
    /// With the new page, after a swipe or an arrow has turned it.
    Event<int> OnDoneDragNextSlide;

    int CurrentPage() const { return currentPage; }
    /// Shows a page at once, and tells nobody.
    void SetupPage(int pageNumber);
    /// Stays put at either end.
    void MovePage(bool isNext);

protected:
    void OnCreate() override;
    void OnStart() override { SetupPage(currentPage); }

private:
    bool TakesDrag(const PointerEvent& event) const override {
        return std::abs(event.delta.x) > std::abs(event.delta.y);
    }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    float Width() const { return GetObject()->Size().x; }
    /// Where the strip rests on the current page.
    float PanelLocation() const { return -Width() * static_cast<float>(currentPage - 1); }
    bool CanTurn(bool isNext) const { return isNext ? currentPage < strip->ChildCount() : currentPage > 1; }
    void SetColorCurrentPage();
    void SmoothMove();

    Handle<Object> strip;
    Handle<Object> currentPageObj;
    int currentPage = 1;
};

}  // namespace gw
