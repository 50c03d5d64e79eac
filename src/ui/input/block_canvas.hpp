#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// Swallows every tap, and the back key, while it is on. A change of scene turns it off.
class BlockCanvas : public Singleton<BlockCanvas> {
public:
    static void BlockAllInput() { Instance->blockPanel->SetActive(true); }
    static void UnblockAllInput() { Instance->blockPanel->SetActive(false); }
    static bool IsBlocking() { return Instance->blockPanel->IsActiveSelf(); }

protected:
    void OnCreate() override;

private:
    Handle<Object> blockPanel;
};

}  // namespace gw
