#pragma once

#include "platform/engine/scene/component.hpp"
#include "social/players/player_data.hpp"

namespace gw {

class Button;

/// What every profile shows: avatar, name, level, guild and the seven records. Layout: `players/profile`.
class ProfileView : public Component {
public:
    /// The records stand by rank, highest first.
    void Show(const PlayerProfileData& profile);
    /// While a profile is awaited.
    void ShowBlank();
    /// An empty text is hidden.
    void SetProgressText(int order, std::string_view text);
    Button* RankIcon(int order) const;

protected:
    void OnCreate() override;

private:
    void SetLines(std::string_view name, std::string level, std::string guild);
    void SetRecord(const std::array<int, recordCount>& ranks);

    std::array<Handle<Object>, recordCount> recordObjs;
};

}  // namespace gw
