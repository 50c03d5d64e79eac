#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

class ChangeTextLanguageControl;

/// The change log, with a button for the update's bonus while that is due.
class UpdateNewsDialog : public Singleton<UpdateNewsDialog, DialogBase> {
public:
    Handle<ChangeTextLanguageControl> noticeTextContent;
    Handle<Button> getRewardNoticeTextBtn;

protected:
    void OnCreate() override;
};

/// After an update, shows the news on each arrival at home until its bonus has been claimed.
class NewsControl : public Component {
protected:
    void OnCreate() override;

private:
    void InitNew(bool isAfterTut);
    void OpenNewsDialog();
    void SetupNews();
    void Claim();
};

}  // namespace gw
