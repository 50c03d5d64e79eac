#pragma once

#include "army/barrack/soldier_levelling.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The row of one soldier type: buys its levels, and unfolds to show its stats.
class SoliderUpgradeView : public Component {
public:
    void Setup(int soldierId);
    /// Prices the button for up to `multiple` levels at a press.
    void SetMultiple(int multiple);

protected:
    void OnCreate() override;

private:
    /// The name is an insert, so it follows a change of language only when it is given again.
    void ShowName();
    SoldierUpgrade Quote() const;
    void UpdateData();
    void OnClickUpgradeBtn();
    void ExpandStats();
    void ScrollIntoView();

    int id = 0;
    int levelsPerPress = 1;
    bool isExpand = false;
};

}  // namespace gw
