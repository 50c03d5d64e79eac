/*
 * Writes and reads the compact strings that chat messages travel as. DissectMess cuts the sender
 * and the payload at their first separators, checks the numbers, cleans the name and content, and
 * returns nothing when a part is malformed. The two payload writers produce the form it reads, so
 * separators and kind marks must change on both sides together.
 */
#include "social/chat/chat_line.hpp"

#include <charconv>

#include <fmt/format.h>

#include "core/media/load_source.hpp"
#include "social/foreign_text.hpp"

namespace gw {
namespace {

constexpr std::string_view textMessSt = "t";
constexpr std::string_view stickerMessSt = "st";

struct Halves {
    std::string_view before;
    std::string_view after;
};

// Cuts at the first mark, so further ones stay in the second half: "a-b-c" gives "a" and "b-c".
// Both halves are views and last only as long as the characters behind the text.
std::optional<Halves> SplitAtFirst(char mark, std::string_view text) {
    const std::size_t place = text.find(mark);
    if (place == std::string_view::npos) return std::nullopt;
    return Halves{text.substr(0, place), text.substr(place + 1)};
}

// The whole text must be a number: "3x", "" and a value too big for int all give nothing, while
// "-5" is accepted.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<Sticker> GetContentStickerMess(std::string_view content) {
    const auto numbers = SplitAtFirst('-', content);
    if (!numbers) return std::nullopt;
    // A malformed number becomes -1 and falls to the range check: "1-11" is page 1, index 11, but
    // "1-12" and "1-x" are refused.
    const int page = WholeNumber(numbers->before).value_or(-1);
    const int index = WholeNumber(numbers->after).value_or(-1);
    if (page < 0 || page >= Sticker::pageCount || index < 0 || index >= Sticker::perPage) return std::nullopt;
    return Sticker{page, index};
}

/// An avatar that does not exist is shown as the first.
int AvatarWithin(int avaId) {
    return avaId >= 0 && avaId < LoadSource::avatarCount ? avaId : 0;
}

}  // namespace

std::string TextPayload(int avaId, std::string_view text) {
    return fmt::format("{}:{}|{}", textMessSt, avaId, text);
}

std::string StickerPayload(int avaId, Sticker sticker) {
    return fmt::format("{}:{}|{}-{}", stickerMessSt, avaId, sticker.page, sticker.index);
}

std::optional<ChatLine> DissectMess(std::string_view sender, std::string_view payload) {
    const auto idAndName = SplitAtFirst('-', sender);
    const auto headAndContent = SplitAtFirst('|', payload);
    if (!idAndName || !headAndContent) return std::nullopt;
    const auto kindAndAvatar = SplitAtFirst(':', headAndContent->before);
    const auto avaId = kindAndAvatar ? WholeNumber(kindAndAvatar->after) : std::nullopt;
    if (!avaId) return std::nullopt;

    ChatLine line{.senderId = std::string(idAndName->before),
                  .senderName = CleanForeignText(idAndName->after, maxNameLength),
                  .avaId = AvatarWithin(*avaId),
                  .content = CleanForeignText(headAndContent->after, maxMessageLength)};
    // A kind other than "st" is read as text, so textMessSt matters only for writing.
    if (kindAndAvatar->before != stickerMessSt) return line;
    const std::optional<Sticker> sticker = GetContentStickerMess(line.content);
    if (!sticker) return std::nullopt;
    line.type = ChatMessType::Sticker;
    line.sticker = *sticker;
    return line;
}

}  // namespace gw
