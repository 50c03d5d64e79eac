#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/number/currency.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Text;
class Visual;
struct TechCard;

/// Where the banner stands while a dialog is open, as heights in interface units from the screen's bottom.
struct BannerPlace {
    struct Span {
        float low = 0;
        float high = 0;
        bool Overlaps(Span other) const;
    };

    /// The middle of its own place.
    float home = 0;
    Span window;
    Span title;

    /// Its own place unless that hides the title; then clear of the window, above it or else below it, and under
    /// the title if the window leaves no room on the screen.
    float Middle(float height) const;
};

/// The banner for short notices, which types its text in and fades, and the one that hails a finished building.
class NoticeText : public Singleton<NoticeText> {
public:
    /// Replaces the banner that is showing. Of several in one frame, the first is shown.
    static void ShowFlashText(std::string category, std::string key, std::vector<std::string> listSt = {});
    static void ShowFlashText(std::string st);

    static void ShowNotEnough(CurrencyType type);
    static void ShowTextCannotUseCardBuff(const TechCard& cardData);
    static void ShowCannotSendMess(int time);
    /// The balance in full.
    static void ShowCurrencies(CurrencyType currencyType);

    static void ShowCompleteConstruct();

protected:
    void OnCreate() override;
    /// Keeps the banner off the title of the dialog in front, which may open while it shows.
    void OnUpdate() override;

private:
    /// Fades in, types, holds and fades out, all in real time. Killing the tweens of `textBg` and `text` ends it.
    void RunText(const std::string& st);
    void OffText();
    Task RunCompleteConstruct();

    Handle<Object> textBg;
    Handle<Text> text;
    std::int64_t shownInFrame = -1;
    /// The banner's height in its layout, to which it returns when no dialog is in the way.
    float homeY = 0;

    Handle<Object> constructCompletionBg;
    Handle<Object> imageBg;
    Handle<Visual> sunshine;
    TaskHandle showCompleteConstructCorou;
};

}  // namespace gw
