/*
 * Lends pooled effect objects to widgets in two ways. Lasting effects go through `SetupEffect`,
 * which records them in `listCurrentRunning`, so that a repeated request can be recognised and
 * `SetOffEffect` can find the object again. One-shot effects take an object straight from the
 * pool, and a timer or the end of a frame animation hands it back. Both ways return objects
 * through `ReleaseEffect`, which stops their tweens before reuse. Scene loading and dialogs act on
 * the recorded effects through the events subscribed in `OnCreate`.
 */
#include "ui/effects/notice_effect_manager.hpp"

#include <array>

#include "core/data/record.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

using namespace TweenManager;
using enum NoticeType;

/// In the order of NoticeType.
constexpr std::array templates{"ui/effects/highlight", "ui/effects/notice_icon", "ui/effects/purple_flicker",
                               "ui/effects/build_up",  "ui/effects/highlight2",  "ui/effects/tip",
                               "ui/effects/title",     "ui/effects/finger",      "ui/effects/world_finger",
                               "ui/effects/badge",     "ui/effects/upgrade",     "ui/effects/square"};

constexpr int largestBadge = 99;
constexpr float timeMovePointer = 0.3f;
constexpr Vec2 fingerFar{-130, -130};
constexpr Vec2 fingerNear{-70, -70};
constexpr float flashInSeconds = 0.15f;
constexpr float flashOutSeconds = 0.5f;
constexpr float buildUpFps = 12;
constexpr float upgradeFps = 24;
constexpr float tipOpenSeconds = 0.2f;
constexpr float tipSeconds = 2;
/// Half the height of the bubble's tail.
constexpr float tipBubbleShift = 15;
constexpr float titleSweepSeconds = 0.3f;
constexpr float titleSeconds = 3.5f;

void Stretch(Object* effect, Vec2 margin) {
    if (effect) effect->SetSizeDelta(margin);
}

void Place(Object* effect, Vec2 pos, Vec2 anchor) {
    if (!effect) return;
    effect->SetAnchor(anchor);
    effect->SetPosition(pos);
}

// Moves the finger from one end to the other, then calls itself with the ends swapped: far to
// near, near to far, and so on. It has no end of its own and runs until the tween is killed.
void Bob(Object* finger, Vec2 from = fingerFar, Vec2 to = fingerNear) {
    finger->SetPosition(from);
    TweenMoveAnchorTime(finger, to, timeMovePointer).OnComplete([=] { Bob(finger, to, from); });
}

}  // namespace

void NoticeEffectManager::OnCreate() {
    for (const char* layout : templates) pools.emplace_back(layout);
    LoadSceneManager::BeforeExitScene.Subscribe(this, &NoticeEffectManager::OnExitScene);
    LoadSceneManager::OnMiddleLoadScene.Subscribe(this, [this] { isClearingNoticeOnLoad = false; });
    Dialog::OnTheFirstDialogOpen.Subscribe(this, [this] { CoverFingers(true); });
    Dialog::OnAllDialogsClose.Subscribe(this, [this] { CoverFingers(false); });
}

bool NoticeEffectManager::IsCoveredByDialogs(const Object* parent) const {
    return isDialogOpen && !parent->IsWithin(Dialog::Instance->GetObject());
}

void NoticeEffectManager::CoverFingers(bool isCovered) {
    // Set before the loop, because `IsCoveredByDialogs` reads it. Once it is false, no parent
    // counts as covered and the loop shows every living finger again.
    isDialogOpen = isCovered;
    for (const RunningEffect& running : listCurrentRunning) {
        const bool isFinger = running.type == focusFingerCV || running.type == focusFingerWS;
        if (isFinger && running.effectObj && running.parent) {
            running.effectObj->SetActive(!IsCoveredByDialogs(running.parent));
        }
    }
}

void NoticeEffectManager::OnExitScene() {
    // From here until `OnMiddleLoadScene`, `CheckNoticeCondition` turns down effects that end with
    // the scene, so the old scene cannot add new ones while it is being left.
    isClearingNoticeOnLoad = true;
    // Walks a copy, because `SetOffEffect` erases from the list and would invalidate the
    // iteration.
    for (const RunningEffect& running : std::vector(listCurrentRunning)) {
        if (running.isDestroyOnLoad) SetOffEffect(running.type, running.parent);
    }
}

Object* NoticeEffectManager::TakeEffect(NoticeType type, Object* parent) {
    return pools[IndexOf(type)].Take(parent)->GetObject();
}

void NoticeEffectManager::ReleaseEffect(NoticeType type, Object* effect) {
    if (!effect) return;
    // Some tweens run on a visual, such as the alpha fades, and others on its object, such as the
    // moves. Both kinds must stop, or they would go on changing the effect after the pool has lent
    // it to another widget.
    for (const Visual* part : effect->GetAll<Visual>()) {
        Tween::KillAll(part);
        Tween::KillAll(part->GetObject());
    }
    pools[IndexOf(type)].Release(effect->Get<Component>());
    // Moved under the manager so that the pooled object is not destroyed together with the widget
    // it was lent to.
    effect->SetParent(GetObject());
}

void NoticeEffectManager::ReleaseAfter(float seconds, NoticeType type, Object* effect) {
    Tween::Delay(effect, seconds, Clock::Real, [=, this] { ReleaseEffect(type, effect); });
}

Object* NoticeEffectManager::FindEffect(NoticeType type, const Object* parent) const {
    for (const RunningEffect& running : listCurrentRunning) {
        if (running.type == type && running.parent == parent) return running.effectObj;
    }
    return nullptr;
}

Object* NoticeEffectManager::SetupEffect(NoticeType type, Object* parent, bool isDestroyOnLoad) {
    // Drops the records of effects that died with their parents, so the list does not grow with
    // dead entries.
    std::erase_if(listCurrentRunning, [](const RunningEffect& running) { return !running.effectObj; });
    // During a scene exit, a highlight with `isDestroyOnLoad` is refused and one without it is
    // accepted. Square effects skip this check and are accepted either way.
    const bool isRefused = type != squareEffect && !CheckNoticeCondition(isDestroyOnLoad);
    if (isRefused || FindEffect(type, parent)) return nullptr;
    Object* effect = TakeEffect(type, parent);
    listCurrentRunning.push_back({type, parent, effect, isDestroyOnLoad});
    return effect;
}

bool NoticeEffectManager::CheckEffect(NoticeType type, const Object* parent) {
    return Instance->FindEffect(type, parent) != nullptr;
}

void NoticeEffectManager::SetOffEffect(NoticeType type, const Object* parent) {
    Object* effect = Instance->FindEffect(type, parent);
    // The record goes before the object is released, so `CheckEffect` no longer reports it. When
    // nothing matches, `effect` is null: the erase then removes just records whose effect has
    // died, and `ReleaseEffect` returns at once.
    std::erase_if(Instance->listCurrentRunning, [=](const RunningEffect& other) { return other.effectObj == effect; });
    Instance->ReleaseEffect(type, effect);
}

void NoticeEffectManager::SetHighlight(Object* parent, Vec2 margin, bool isBlink, bool isDestroyOnLoad) {
    Object* effect = Instance->SetupEffect(highLightBox, parent, isDestroyOnLoad);
    if (!effect) return;
    Stretch(effect, margin);
    // `SetFlashHighlight` draws from the same pool and leaves its frame at alpha 0, so a reused
    // frame would be invisible without this reset.
    effect->Get<Image>()->SetAlpha(1);
    if (isBlink) BlinkImage(effect->Get<Image>());
}

void NoticeEffectManager::SetHighlight2(Object* parent, Vec2 margin, bool isDestroyOnLoad) {
    Stretch(Instance->SetupEffect(highLightBox2, parent, isDestroyOnLoad), margin);
}

void NoticeEffectManager::SetPurpleFlicker(Object* parent, Vec2 margin, bool isDestroyOnLoad) {
    Stretch(Instance->SetupEffect(purpleFlicker, parent, isDestroyOnLoad), margin);
}

void NoticeEffectManager::SetSquareEffect(Object* parent, Vec2 margin, bool isDestroyOnLoad) {
    Stretch(Instance->SetupEffect(squareEffect, parent, isDestroyOnLoad), margin);
}

void NoticeEffectManager::SetNoticeIcon(Object* parent, bool isDestroyOnLoad, Vec2 pos, Vec2 anchor) {
    Place(Instance->SetupEffect(noticeIcon, parent, isDestroyOnLoad), pos, anchor);
}

void NoticeEffectManager::SetNoticeNumberIcon(Object* parent, int number, bool isDestroyOnLoad, Vec2 pos, Vec2 anchor) {
    // Checked here as well as in `SetupEffect`, whose null result does not tell a refusal from a
    // badge that already exists. Past this line only the second case is left, so the lookup below
    // finds either the new badge or the old one and updates it.
    if (!Instance->CheckNoticeCondition(isDestroyOnLoad)) return;
    Instance->SetupEffect(noticeNumberIcon, parent, isDestroyOnLoad);
    Object* badge = Instance->FindEffect(noticeNumberIcon, parent);
    Place(badge, pos, anchor);
    // Caps just the upper end: 7 is shown as 7, and 120 as 99. Zero and negative numbers are shown
    // as they are.
    badge->Find<Text>("count")->SetText(std::to_string(std::min(number, largestBadge)));
}

void NoticeEffectManager::SetFingerPointerCV(Object* parent, Vec2 pos, Vec2 anchor, bool hasPointer,
                                             bool isDestroyOnLoad) {
    Object* effect = Instance->SetupEffect(focusFingerCV, parent, isDestroyOnLoad);
    if (!effect) return;
    Place(effect, pos, anchor);
    effect->Find("finger")->SetActive(hasPointer);
    if (hasPointer) Bob(effect->Find("finger"));
    // A finger requested while a dialog covers its parent starts hidden, and `CoverFingers` shows
    // it when the dialogs close.
    effect->SetActive(!Instance->IsCoveredByDialogs(parent));
}

void NoticeEffectManager::SetFingerPointerWS(Object* parent, bool isDestroyOnLoad) {
    Object* effect = Instance->SetupEffect(focusFingerWS, parent, isDestroyOnLoad);
    if (!effect) return;
    Bob(effect->Find("finger"));
    effect->SetActive(!Instance->IsCoveredByDialogs(parent));
}

void NoticeEffectManager::SetFlashHighlight(Object* parent, Vec2 margin) {
    // Taken without a record in the list, so a flash can overlap a lasting highlight on the same
    // parent, and neither `CheckEffect` nor `SetOffEffect` sees it.
    Object* effect = Instance->TakeEffect(highLightBox, parent);
    Stretch(effect, margin);
    Image* frame = effect->Get<Image>();
    frame->SetAlpha(0);
    TweenChangeAlpha(frame, 1, flashInSeconds).OnComplete([frame] { TweenChangeAlpha(frame, 0, flashOutSeconds); });
    // 0.15 + 0.5 = 0.65 seconds, the time at which the fade-out is due to end.
    Instance->ReleaseAfter(flashInSeconds + flashOutSeconds, highLightBox, effect);
}

void NoticeEffectManager::SetupFlashBuildUp(Object* parent, Vec2 pos) {
    Object* effect = Instance->TakeEffect(buildUp, parent);
    effect->SetPosition(pos);
    Instance->StartTask(Instance->PlayOnce(buildUp, effect, "attention/build_up", buildUpFps));
}

void NoticeEffectManager::SetUpgradeEffect(Object* parent, Vec2 pos, Vec2 anchor) {
    MusicManager::PlaySound("merge");
    Object* effect = Instance->TakeEffect(upgradeEffect, parent);
    Place(effect, pos, anchor);
    Instance->StartTask(Instance->PlayOnce(upgradeEffect, effect, "attention/upgrade", upgradeFps));
}

// Holds the effect by handle because the parent may be destroyed during the animation. The handle
// is then null, and the final `ReleaseEffect` does nothing.
Task NoticeEffectManager::PlayOnce(NoticeType type, Handle<Object> effect, std::string frames, float fps) {
    Task animation = Master::PlayAnimationFPS(effect->Get<Image>(), LoadFrames(frames), fps);
    co_await animation;
    ReleaseEffect(type, effect);
}

void NoticeEffectManager::SetTitleEffect(Object* parent) {
    Object* effect = Instance->TakeEffect(titleEffect, parent);
    Object* glint = effect->Find("glint");
    glint->SetPosition(effect->Find("from")->Position());
    // The previous play faded the glint to 0, and a pooled object keeps that value.
    glint->SetOpacity(1);
    TweenMoveAnchorTime(glint, effect->Find("to")->Position(), titleSweepSeconds);
    // The ease starts slowly, so the glint stays bright for most of its way and fades near the
    // end.
    TweenOpacity(glint, 0, titleSweepSeconds).SetEase(Ease::InCirc);
    // Counted from the start of the sweep: the glint is done after 0.3 seconds, and the title
    // stays for about 3.2 more.
    Instance->ReleaseAfter(titleSeconds, titleEffect, effect);
}

void NoticeEffectManager::SetTipText(Object* parent, Vec2 pos, const TextData& text, bool isUp, bool isDestroyOnLoad) {
    // Needed here because `TakeEffect`, unlike `SetupEffect`, does not check for a scene exit.
    if (!Instance->CheckNoticeCondition(isDestroyOnLoad)) return;
    Object* tip = Instance->TakeEffect(tipText, parent);
    tip->Find<ChangeTextLanguageControl>("tipText")->SetText(text);
    tip->SetPosition(pos);
    // The pivot decides on which side of `pos` the tip lies. With `isUp` it is the top left
    // corner, so the tip hangs below the point; otherwise it is the bottom left corner and the tip
    // stands above it.
    tip->SetPivot({0, isUp ? 1 : 0});
    Object* bubble = tip->Find("bubble");
    bubble->SetPositionY(isUp ? tipBubbleShift : -tipBubbleShift);
    // A negative vertical scale mirrors the bubble so that its tail points up. Both branches set
    // the sign, since a pooled tip may have been used the other way round.
    bubble->SetScale({bubble->Scale().x, isUp ? -1.0f : 1.0f});
    tip->SetScale({0, 0});
    TweenScale(tip, 1, tipOpenSeconds);
    // The 2 seconds include the 0.2 seconds of opening, so the tip stands at full size for about
    // 1.8.
    Instance->ReleaseAfter(tipSeconds, tipText, tip);
}

}  // namespace gw
