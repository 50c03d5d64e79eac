#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// A modal window of the dialog stack, on the root of a `<dialog>`. It lives for the whole run.
/// Derive from `Singleton<MyDialog, DialogBase>`.
class DialogBase : public Component {
public:
    /// The window: the only part that hides.
    Handle<Object> panel;
    /// A tap outside the window clicks it too.
    Handle<Button> closeBtn;
    Handle<Object> titleDialog;

    /// Whether its window is up, covered or not.
    bool IsShown() const { return panel->IsActiveSelf(); }

protected:
    /// An override calls this first.
    void OnCreate() override;
};

}  // namespace gw
