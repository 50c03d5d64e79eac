#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class Toggle;

/// A new player's intro: language, chat region, the story video and three story pages. It holds the home scene's
/// start back until it ends.
class TutorialControl : public Singleton<TutorialControl> {
protected:
    void OnCreate() override;

private:
    void SetupTutorial();
    Task RunIntroTutorial();
    void SetupOnEndTut();

    void OnClickNextBtn();
    /// Ends when a button or the video says to go on.
    Wait UntilNext();
    /// Shows one page until the player goes on.
    Task ShowPage(std::string id);
    void OnChooseRegionToggle(std::size_t order);

    Task TellStory();
    /// Slides a character in or out.
    Task AnimNpc(int order, bool isGoIn);
    void Speak(int page);

    Handle<Object> lockInputTut;
    Handle<Button> nextBtn;
    Handle<Button> acceptRegion;
    std::vector<Handle<Toggle>> regionToggles;
    bool isNextDue = false;
};

}  // namespace gw
