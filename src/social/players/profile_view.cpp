/*
 * Draws one profile into widgets that are looked up by name in the layout. A record is addressed
 * by its fixed order throughout, while its place on screen follows its rank and changes with each
 * `Show`. `ShowBlank` clears the same widgets until there is a profile to show.
 */
#include "social/players/profile_view.hpp"

#include <algorithm>
#include <numeric>

#include "core/language/change_text_language_control.hpp"
#include "core/media/load_source.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
namespace {

constexpr float noRankAlpha = 0.5f;

}  // namespace

void ProfileView::OnCreate() {
    // Kept from the start because `SetRecord` rearranges these children, after which
    // `Child(order)` would give a different record.
    for (int order = 0; order < recordCount; ++order) recordObjs[order] = Find("records")->Child(order);
}

Button* ProfileView::RankIcon(int order) const {
    return recordObjs[order]->Find<Button>("rankIcon");
}

void ProfileView::Show(const PlayerProfileData& profile) {
    Find<Image>("avaImage")->SetPicture(LoadSource::Avatar(profile.avaId));
    // Levels count from 0, so a stored 0 is shown as 1.
    SetLines(profile.playerName, std::to_string(profile.levelPlayer + 1), profile.guideName);
    SetRecord(profile.recordRanks);
    Find("records")->SetOpacity(1);
}

void ProfileView::ShowBlank() {
    Find<Image>("avaImage")->SetPicture(Picture());
    SetLines("", "", "");
    Find("records")->SetOpacity(0);
}

void ProfileView::SetLines(std::string_view name, std::string level, std::string guild) {
    Find<Text>("nameText")->SetText(name);
    Find<ChangeTextLanguageControl>("levelText")->SetText({"profile", "level", {std::move(level)}});
    Find("guildText")->SetActive(!guild.empty());
    // `guild` is moved from here, so the test for an empty one has to come before.
    Find<ChangeTextLanguageControl>("guildText")->SetText({"profile", "guild", {std::move(guild)}});
}

void ProfileView::SetRecord(const std::array<int, recordCount>& ranks) {
    std::array<int, recordCount> orders{};
    std::iota(orders.begin(), orders.end(), 0);
    // Equal ranks keep their usual order: ranks of 2, 5 and 2 at the front would give the orders
    // 1, 0, 2.
    std::ranges::stable_sort(orders, std::greater(), [&](int order) { return ranks[order]; });
    for (const int order : orders) {
        Button* icon = RankIcon(order);
        icon->SetPicture(LoadSource::RecordRankImage(ranks[order]));
        icon->SetAlpha(ranks[order] < 0 ? noRankAlpha : 1);
        // Sending each to the end in turn leaves the children standing in the sorted order.
        recordObjs[order]->SetAsLastSibling();
    }
}

void ProfileView::SetProgressText(int order, std::string_view text) {
    Text* progressText = recordObjs[order]->Find<Text>("progressText");
    progressText->SetText(text);
    progressText->SetActive(!text.empty());
}

}  // namespace gw
