#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw {

enum class ChatMessType { Text, Sticker };

struct Sticker {
    static constexpr int pageCount = 4;
    static constexpr int perPage = 12;

    int page = 0;
    int index = 0;

    bool operator==(const Sticker&) const = default;
};

/// One message of a channel. Its name and content are fit to draw, but its ids are whatever another player sent.
struct ChatLine {
    std::string senderId;
    std::string senderName;
    ChatMessType type = ChatMessType::Text;
    int avaId = 0;
    std::string content;  ///< The typed text; of a sticker, "page-index".
    Sticker sticker;      ///< One that exists.

    bool operator==(const ChatLine&) const = default;
};

/// "t:3|hello" and "st:3|1-11", where 3 is the sender's avatar.
std::string TextPayload(int avaId, std::string_view text);
std::string StickerPayload(int avaId, Sticker sticker);

/// Reads a payload from the sender "id-name". Nothing if either is malformed, or the sticker does not exist.
std::optional<ChatLine> DissectMess(std::string_view sender, std::string_view payload);

}  // namespace gw
