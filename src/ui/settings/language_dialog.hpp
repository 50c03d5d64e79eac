#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// A button for each language, with a frame that follows the one in use.
class LanguageDialog : public Singleton<LanguageDialog, DialogBase> {
protected:
    void OnCreate() override;

private:
    void AddLanguageBtn(std::size_t index);
    void SetHighLightLanguageBtn();

    Handle<Object> contentLanguage;
};

}  // namespace gw
