#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/record.hpp"

namespace gw {

/// Stored unchecked: any other value is a region with no suggested channels.
enum class ChatRegion { asia, eu, us };

/// The saved chat settings. A fresh one is a new player's.
struct ChatData {
    static constexpr std::string_view worldChannel = "World Channel";

    ChatRegion chatRegion = ChatRegion::asia;
    std::vector<std::string> listSubChatRoom{std::string(worldChannel)};  ///< Joined channels, oldest first.
    std::vector<std::string> listCurrentChattingID;                       ///< Stored only.
    std::vector<int> listStickerPg{0};                                    ///< Owned sticker pages.

    static void Fields(auto& field) {
        field("chatRegion", &ChatData::chatRegion);
        field("listSubChatRoom", &ChatData::listSubChatRoom);
        field("listCurrentChattingID", &ChatData::listCurrentChattingID);
        field("listStickerPg", &ChatData::listStickerPg);
    }
    void Check() const { RequireCount("listStickerPg", listStickerPg); }
};

}  // namespace gw
