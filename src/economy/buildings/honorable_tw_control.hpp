#pragma once

#include "ui/panels/full_size_panel.hpp"

namespace gw {

/// The Honorable Building's panel, which leads to the feedback form.
class HonorableTwControl : public Singleton<HonorableTwControl, FullSizePanel> {
public:
    void OpenPanel(bool anim = true) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace gw
