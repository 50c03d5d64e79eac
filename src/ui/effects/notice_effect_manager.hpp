#pragma once

#include <vector>

#include "core/language/text_data.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

enum class NoticeType {
    highLightBox,
    noticeIcon,
    purpleFlicker,
    buildUp,
    highLightBox2,
    tipText,
    titleEffect,
    focusFingerCV,
    focusFingerWS,
    noticeNumberIcon,
    upgradeEffect,
    squareEffect,
};

/// Hangs frames, badges, pointers and flashes on widgets; in the world, on those below a `<node scale="0.01">`.
///
/// An object has at most one lasting effect of each type: asking again changes nothing but a badge's number. An effect
/// with `isDestroyOnLoad` ends with the scene, so a dialog passes false. `margin` is added to the parent's size, and
/// `pos` is measured from `anchor`, in fractions of the parent. While a dialog is open, only the fingers within the
/// dialogs show.
class NoticeEffectManager : public Singleton<NoticeEffectManager> {
public:
    static constexpr Vec2 middle{0.5f, 0.5f};
    static constexpr Vec2 topRight{1, 1};
    static constexpr Vec2 badgePos{-10, -10};

    static void SetHighlight(Object* parent, Vec2 margin = {}, bool isBlink = true, bool isDestroyOnLoad = true);
    static void SetHighlight2(Object* parent, Vec2 margin = {}, bool isDestroyOnLoad = true);
    static void SetPurpleFlicker(Object* parent, Vec2 margin = {}, bool isDestroyOnLoad = true);
    static void SetSquareEffect(Object* parent, Vec2 margin = {}, bool isDestroyOnLoad = true);
    static void SetNoticeIcon(Object* parent, bool isDestroyOnLoad = true, Vec2 pos = badgePos, Vec2 anchor = topRight);
    /// Shows at most 99.
    static void SetNoticeNumberIcon(Object* parent, int number, bool isDestroyOnLoad = true, Vec2 pos = badgePos,
                                    Vec2 anchor = topRight);
    /// A ring, with a bobbing finger if `hasPointer`.
    static void SetFingerPointerCV(Object* parent, Vec2 pos = {}, Vec2 anchor = middle, bool hasPointer = true,
                                   bool isDestroyOnLoad = true);
    /// The same on an object that is measured in world units.
    static void SetFingerPointerWS(Object* parent, bool isDestroyOnLoad = true);

    static bool CheckEffect(NoticeType type, const Object* parent);
    /// Does nothing when there is no such effect.
    static void SetOffEffect(NoticeType type, const Object* parent);
    static void SetOffHighlight(const Object* parent) { SetOffEffect(NoticeType::highLightBox, parent); }
    static void SetOffHighlight2(const Object* parent) { SetOffEffect(NoticeType::highLightBox2, parent); }
    static void SetOffPurpleFlicker(const Object* parent) { SetOffEffect(NoticeType::purpleFlicker, parent); }
    static void SetOffSquareEffect(const Object* parent) { SetOffEffect(NoticeType::squareEffect, parent); }
    static void SetOffNoticeIcon(const Object* parent) { SetOffEffect(NoticeType::noticeIcon, parent); }
    static void SetOffNoticeNumberIcon(const Object* parent) { SetOffEffect(NoticeType::noticeNumberIcon, parent); }
    static void SetOffFingerPointerCV(const Object* parent) { SetOffEffect(NoticeType::focusFingerCV, parent); }
    static void SetOffFingerPointerWS(const Object* parent) { SetOffEffect(NoticeType::focusFingerWS, parent); }

    // These play once, and any number may overlap.
    static void SetFlashHighlight(Object* parent, Vec2 margin = {});
    static void SetupFlashBuildUp(Object* parent, Vec2 pos = {});
    static void SetUpgradeEffect(Object* parent, Vec2 pos = {}, Vec2 anchor = middle);
    static void SetTitleEffect(Object* parent);
    /// A bubble to the right of `pos`, whose tail points down, or up if `isUp`.
    static void SetTipText(Object* parent, Vec2 pos, const TextData& text, bool isUp, bool isDestroyOnLoad = true);

protected:
    void OnCreate() override;

private:
    struct RunningEffect {
        NoticeType type;
        Handle<Object> parent;
        Handle<Object> effectObj;
        bool isDestroyOnLoad;
    };

    bool CheckNoticeCondition(bool isDestroyOnLoad) const { return !isClearingNoticeOnLoad || !isDestroyOnLoad; }
    Object* FindEffect(NoticeType type, const Object* parent) const;
    /// Null when it is refused, or already there.
    Object* SetupEffect(NoticeType type, Object* parent, bool isDestroyOnLoad);
    Object* TakeEffect(NoticeType type, Object* parent);
    /// An effect that has died with its parent is null, and is not pooled.
    void ReleaseEffect(NoticeType type, Object* effect);
    void ReleaseAfter(float seconds, NoticeType type, Object* effect);
    Task PlayOnce(NoticeType type, Handle<Object> effect, std::string frames, float fps);
    void OnExitScene();
    /// A finger on what the open dialogs cover would seem to point at them, so it waits hidden until they close.
    bool IsCoveredByDialogs(const Object* parent) const;
    void CoverFingers(bool isCovered);

    /// By type.
    std::vector<Pool<Component>> pools;
    std::vector<RunningEffect> listCurrentRunning;
    bool isClearingNoticeOnLoad = false;
    bool isDialogOpen = false;
};

}  // namespace gw
