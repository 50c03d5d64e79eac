#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class Image;
class Number;
class Text;

/// The player's corner of the home screen: avatar, level, experience and the team's power.
class UserManager : public Singleton<UserManager> {
public:
    Handle<Button> avaBg;
    Handle<Image> userAva;
    Handle<Text> powerTeamText;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateUserLevel();
    void UpdateUserExp(int levelUp);
    void OnDoneGetMoneyEffect(const Number& amount);
    Task PopTag();

    Handle<Text> levelUserText;
    Handle<Image> levelProcessImage;
    Handle<Object> earnPar;
    Handle<Object> addedMoneyBg;
    TaskHandle animAddedMoney;
};

}  // namespace gw
