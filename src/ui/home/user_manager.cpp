/*
 * Keeps the player's corner in step with the account: level, experience bar, avatar, and a tag
 * that pops up with the amount gained. Level and experience are read from `UserAssetManager` when
 * they are drawn, not stored here. `OnStart` sets them at once, and later changes come in as
 * events.
 */
#include "ui/home/user_manager.hpp"

#include <fmt/format.h>

#include "army/barrack/barrack_upgrade_display.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr float fillVelocity = 1;
constexpr float tagMoveSeconds = 0.2f;
constexpr float tagShownSeconds = 1;

}  // namespace

void UserManager::OnCreate() {
    avaBg = Find<Button>("avaBg");
    userAva = Find<Image>("userAva");
    powerTeamText = Find<Text>("powerTeamText");
    Find<Button>("powerTeamBg")->SetOnClick(this, BarrackUpgradeDisplay::OpenOnTankTab);
    levelUserText = Find<Text>("levelUserText");
    levelProcessImage = Find<Image>("levelProcessImage");
    earnPar = Find("earnPar");
    addedMoneyBg = Find("addedMoneyBg");

    UserAssetManager::OnUserUpLevel.Subscribe(this, &UserManager::UpdateUserLevel);
    UserAssetManager::OnExpChange.Subscribe(this, &UserManager::UpdateUserExp);
    avaBg->SetOnClick(this, [] { Dialog::OpenUserProfileDialog(); });
    // Asked for here, before `OnStart` puts the same avatar on the screen.
    PreparePictures(LoadSource::Avatar(UserAssetManager::Instance->data->avaId)->name);
    MoneyEffect::SetExpDes(levelUserText->GetObject());
    MoneyEffect::OnStartGetExpEffect.Subscribe(this, [this] { ParticleSystem::PlayAll(earnPar); });
    MoneyEffect::OnDoneGetExpEffect.Subscribe(this, &UserManager::OnDoneGetMoneyEffect);
}

void UserManager::OnStart() {
    UpdateUserLevel();
    levelProcessImage->SetFillAmount(UserAssetManager::ExpRate());
    userAva->SetPicture(LoadSource::Avatar(UserAssetManager::Instance->data->avaId));
}

void UserManager::UpdateUserLevel() {
    // Levels are stored from 0, so a stored 4 reads "Lv.5".
    levelUserText->SetText(fmt::format("Lv.{}", UserAssetManager::Instance->data->level + 1));
}

void UserManager::UpdateUserExp(int levelUp) {
    Image* bar = levelProcessImage;
    // Reads the rate when it runs, so after a full run of the bar it aims at the latest value.
    const auto settle = [bar] { TweenManager::TweenFillImageVelocity(bar, UserAssetManager::ExpRate(), fillVelocity); };
    Tween::KillAll(bar);
    if (levelUp == 0) return settle();
    // Going from 0.6 to 0.2 of a later level, the bar fills to 1, drops to 0 and grows to 0.2. It
    // does so once, however many levels were gained.
    TweenManager::TweenFillImageVelocity(bar, 1, fillVelocity).OnComplete([bar, settle] {
        bar->SetFillAmount(0);
        settle();
    });
}

void UserManager::OnDoneGetMoneyEffect(const Number& amount) {
    ParticleSystem::StopAll(earnPar);
    addedMoneyBg->Find<Text>("addedMoneyText")->SetText("+" + amount.DisplayNumber());
    // The task and its tweens are ended separately: the closing tween in `PopTag` is not awaited
    // and outlives the task.
    animAddedMoney.Stop();
    animAddedMoney = StartTask(PopTag());
}

Task UserManager::PopTag() {
    Tween::KillAll(addedMoneyBg);
    addedMoneyBg->SetScale({addedMoneyBg->Scale().x, 0});
    co_await TweenManager::TweenScaleY(addedMoneyBg, 1, tagMoveSeconds);
    co_await RealSeconds(tagShownSeconds);
    TweenManager::TweenScaleY(addedMoneyBg, 0, tagMoveSeconds);
}

}  // namespace gw
