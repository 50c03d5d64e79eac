#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/language/text_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Text;

/// Shows the latest chat line on the HUD for a few seconds. Of the lines that come meanwhile, the newest follows it.
class QuickChatTicker : public Component {
public:
    /// The latest line is about to be shown.
    Event<> OnDisplayMess;

    /// Another player's text, drawn as it is and never read as markup; or the word of a line of the game's own, such
    /// as a join, which follows the language while it shows.
    using Content = std::variant<std::string, TextData>;

    /// The sender is drawn as it is, too.
    void OnGetNewMessage(std::string sender, Content content);

protected:
    void OnCreate() override;

private:
    struct Line {
        std::string sender;
        Content content;
    };

    Task DisplayMess();
    Task ShowNewMess();
    /// In the language of the moment.
    void SetRuns(const Line& line);
    /// Puts the newest line on the screen, still clear.
    void TakeUnseen();

    Handle<Object> quickChatTextBg;
    Handle<Text> quickChatText;
    std::optional<Line> unseen;
    /// The line on the screen, or the last one, which may show still as it fades.
    std::optional<Line> shown;
    /// False until the line on screen has had its time.
    bool isShowableMess = true;
    TaskHandle display;
};

}  // namespace gw
