#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Fills its grid with a button for each language, with a frame that follows the one in use.
class LanguageGrid : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override { SetHighLightLanguageBtn(); }

private:
    void AddLanguageBtn(std::size_t index);
    void SetHighLightLanguageBtn();
};

/// A window round a LanguageGrid.
class LanguageDialog : public Singleton<LanguageDialog, DialogBase> {};

}  // namespace gw
