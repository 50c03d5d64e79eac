#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

class DialogBase;
class RewardCard;
struct Currency;
struct TextData;
class UpgradeLvTw;

/// The stack of open dialogs, over one dark background. It is emptied when a scene is left.
class Dialog : public Singleton<Dialog> {
public:
    static inline Event<> OnTheFirstDialogOpen;
    static inline Event<> OnAllDialogsClose;

    /// True until the last dialog has finished closing.
    static bool IsOpenDialog() { return Instance->isOpenDialog; }
    /// Null when the stack is empty.
    static DialogBase* TopDialog();

    /// Closes the top dialog, if there is one. Its close hook, and then `onScaleOffDialog`, run once it has gone.
    static void OnClickCloseDialog(Action onScaleOffDialog = {});
    /// Drops every dialog at once, without a sound or a close hook.
    static void CloseAllCurrentDialogs();

    // One for each dialog, defined beside the dialog's class. `onSetup` runs on opening and again whenever the dialog
    // is uncovered, so it must be safe to repeat.
    static void OpenNormalSmallDialog(Action onSetup, Action onClose = {});
    static void OpenOffRewardDialog(Action onSetup = {}, Action onClose = {});
    static void OpenLanguageDialog(Action onSetup = {}, Action onClose = {});
    static void OpenSettingDialog(Action onSetup = {}, Action onClose = {});
    static void OpenUpdateNewsDialog(Action onSetup = {}, Action onClose = {});
    static void OpenLoginDialog(Action onSetup = {}, Action onClose = {});
    static void OpenCredentialDialog();

    static void OpenUpgradeFactory(Action onSetup = {}, Action onClose = {});
    static void OpenInforFactoryDialog(int tier, int factoryNumber, Action onSetup = {}, Action onClose = {});
    static void OpenUpgradedConstructionDialog(UpgradeLvTw* upgradeLv, Action onSetup = {}, Action onClose = {});

    static void OpenCardPackageView(const std::vector<RewardCard>& listCardBase, const std::vector<TextData>& desText,
                                    Action onSetup = {}, Action onClose = {});
    static void OpenRewardViewDialog(const std::vector<RewardCard>& listCardBase,
                                     const std::vector<TextData>& textDatas, Action onSetup = {}, Action onClose = {});
    static void OpenRewardViewDialog(const std::vector<Currency>& currencies, const std::vector<TextData>& textDatas,
                                     Action onSetup = {}, Action onClose = {});

    static void OpenResetTankDialog(const std::vector<Currency>& currencies, Action onSetup = {}, Action onClose = {});

    static void OpenDailyMissionDialog(Action onSetup = {}, Action onClose = {});
    static void OpenCompleteMainMissionDialog(const std::vector<RewardCard>& listReward, Action onSetup = {},
                                              Action onClose = {});

    static void OpenEventsDialog(Action onSetup = {}, Action onClose = {});
    static void OpenRewardSlotMachine(Action onSetup = {}, Action onClose = {});
    static void OpenRedeemGiftCodeDialog(Action onSetup = {}, Action onClose = {});

    static void OpenChatDialog(Action onSetup = {}, Action onClose = {});
    static void OpenUserProfileDialog(Action onSetup = {}, Action onClose = {});
    static void OpenPlayerProfileDialog(const std::string& playerId, const std::string& playerName, int avaId,
                                        Action onSetup = {}, Action onClose = {});
    static void OpenChangeUserNameDialog(Action onSetup = {}, Action onClose = {});
    static void OpenChangeUserAvaDialog(Action onSetup = {}, Action onClose = {});

protected:
    void OnCreate() override;

private:
    /// Steps that run in order: the dialog's own, then the caller's. Empty ones are skipped.
    using Hooks = std::vector<Action>;

    struct DialogData {
        Handle<DialogBase> dialog;
        Hooks onOpenDialog;
        Hooks onCloseDialog;
        /// Of the scene in which it was opened. Its hooks may call into that scene, and so die with it.
        Lifetime scene;
    };

    static void OpenDialog(DialogBase* dialog, std::string_view sound, Hooks onOpenDialog, Hooks onCloseDialog);
    void SetupOpenDialog();
    void SetDisplayDialog(DialogBase& dialog);
    void FinishClose(const DialogData& closed);
    void OnTapBackground();
    void OnExitScene();
    void OnSceneDone();
    /// Forgets, without their hooks, the dialogs of scenes that are gone. True if there were any.
    bool DropOrphans();

    /// Bottom first.
    std::vector<DialogData> listDialogs;
    bool isOpenDialog = false;
    /// How many windows are on their way out.
    int closing = 0;
    Handle<Object> blurBg;
};

}  // namespace gw
