#pragma once

#include <vector>

#include "events/calendar/onl_events_manager.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Lists the events that are running or coming. A running one's button leads to where it is played.
class EventsDialog : public Singleton<EventsDialog, DialogBase> {
public:
    /// The go button of a banner, by the banner's id.
    Button* GotoBtn(std::string_view banner) const;

protected:
    void OnCreate() override;

private:
    friend class Dialog;

    struct PackageObj {
        const OnlEventsManager::OnlEvent* event;
        Handle<Object> obj;
    };

    void SetupPackage(OnlEventsManager::OnlEvent& event, std::string_view banner, Action go);
    void InitEvents();

    std::vector<PackageObj> banners;
};

}  // namespace gw
