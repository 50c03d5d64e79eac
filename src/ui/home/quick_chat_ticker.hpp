#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Text;

/// Shows the latest chat line on the HUD for a few seconds. Of the lines that come meanwhile, the newest follows it.
class QuickChatTicker : public Component {
public:
    /// The latest line is about to be shown.
    Event<> OnDisplayMess;

    /// Both texts are drawn as they are, never read as markup.
    void OnGetNewMessage(std::string sender, std::string content);

protected:
    void OnCreate() override;

private:
    struct Line {
        std::string sender;
        std::string content;
    };

    Task DisplayMess();
    Task ShowNewMess();
    void SetLine(const Line& line);

    Handle<Object> quickChatTextBg;
    Handle<Text> quickChatText;
    std::optional<Line> unseen;
    /// False until the line on screen has had its time.
    bool isShowableMess = true;
    TaskHandle display;
};

}  // namespace gw
