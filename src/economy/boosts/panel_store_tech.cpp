/*
 * Draws one boost type at a time and turns taps on its cards into calls to TechManager. Show picks
 * the type and draws at once; later changes only set isStale, and OnUpdate then redraws the slots
 * and the stored cards. The seconds of running cards skip that path and go straight to their slot.
 * A tap opens a dialog whose buttons hold the card by shared pointer, so the card stays valid even
 * if it leaves the store or stops running before a button is pressed.
 */
#include "economy/boosts/panel_store_tech.hpp"

#include <fmt/format.h>

#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "core/toolbox/master.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/cards/card_effects.hpp"
#include "economy/cards/card_view.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "platform/engine/canvas/toggle.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/widgets/fill_list.hpp"

namespace gw {
namespace {

constexpr Vec2 unseenMargin{10, 10};

const TechsData& Record() {
    return *TechDataManager::Instance->data;
}

/// "x999", "-90%", "+10".
std::string MaxValueText(CardTechType type) {
    // Indexed by type, so the order must follow the enum. The first sign is empty and leaves the
    // text of BoostValueText as it is; a reduction capped at 90 gets its minus here.
    constexpr std::array signs{"", "-", "-", "+", "+"};
    return signs[IndexOf(type)] + BoostValueText(type, static_cast<float>(GetMaxTechValue(type)));
}

// Auto-run may have taken the card while its box was open. Then either button only closes the box.

void Use(const TechManager::StoredCard& stored) {
    // UseCard refuses for two reasons. If the card is still stored, one of its type and level is
    // running, so a notice explains this and the box stays open. If the card has gone, there is
    // nothing to explain and the box closes.
    if (TechManager::UseCard(stored)) {
        MusicManager::PlaySound("skill_upgrade");
    } else if (Record().IsStored(stored)) {
        return NoticeText::ShowTextCannotUseCardBuff(stored->techData);
    }
    Dialog::OnClickCloseDialog();
}

void Sell(const TechManager::StoredCard& stored) {
    if (TechManager::SellCard(stored)) MusicManager::PlaySound("03_DiamondCollect");
    Dialog::OnClickCloseDialog();
}

}  // namespace

void PanelStoreTech::OnCreate() {
    const auto markStale = [this] { isStale = true; };
    TechManager::OnAddCardBuff.Subscribe(this, markStale);
    // This covers a card started by UseCard as well, since UseCard also takes it out of the store.
    TechManager::OnRemoveCard.Subscribe(this, markStale);
    TechManager::OnEndUseCard.Subscribe(this, markStale);
    OnCardSeen.Subscribe(this, markStale);
    TechManager::OnCardTime.Subscribe(this, &PanelStoreTech::UpdateTimeCard);
    Find<Toggle>("autoToggle")->OnValueChanged.Subscribe(this, &PanelStoreTech::OnSwitchAutoRun);
}

void PanelStoreTech::OnStart() {
    NoticeEffectManager::SetSquareEffect(Find("autoToggle"));
}

void PanelStoreTech::OnUpdate() {
    if (isStale) Refresh();
}

void PanelStoreTech::Show(CardTechType shownType) {
    type = shownType;
    Find<ChangeTextLanguageControl>("maxValueTech")->SetText({"item card", "max value", {MaxValueText(type)}});
    // Set without notifying, because a change of page is not a choice by the player:
    // OnSwitchAutoRun would play its click and save the setting again.
    Find<Toggle>("autoToggle")->SetOnWithoutNotify(PlayerPrefsManager::IsAutoRunCard(static_cast<int>(type)));
    Refresh();
    Find<ScrollList>("storedTechScroll")->ScrollToStart();
}

void PanelStoreTech::Refresh() {
    // Cleared before drawing, so a change that arrives during the redraw marks the page stale
    // again and is drawn next time.
    isStale = false;
    auto* total = Find<ChangeTextLanguageControl>("totalRunningTechDes");
    const std::string value = Master::DecimalText(TechManager::totals.Capped(type));
    total->SetText({"UI", "card"});
    total->AddText({"item card", fmt::format("running card {}", IndexOf(type)), {value}, ": "});
    for (const LevelCard level : allCardLevels) ShowSlot(level);
    ShowStoredCards();
}

Object* PanelStoreTech::Slot(LevelCard level) const {
    return Find(fmt::format("slot{}/place", IndexOf(level)));
}

void PanelStoreTech::ShowSlot(LevelCard level) {
    Object* slot = Slot(level);
    // The icon marks a slot that is free while a stored card of its type and level could fill it.
    if (TechManager::IsCardAvailable(type, level)) {
        NoticeEffectManager::SetNoticeIcon(slot);
    } else {
        NoticeEffectManager::SetOffNoticeIcon(slot);
    }
    const std::shared_ptr<TechCard> running = Record().RunningCard(type, level);
    auto* view = slot->Find<CardView>("currentCard");
    view->SetActive(running != nullptr);
    // An empty slot keeps its hidden view as it was; the view is set up again when a card next
    // runs here.
    if (!running) return;
    view->SetupCard(*running);
    view->AddInteractCard([this, running] { OnClickRunningCard(running); });
}

void PanelStoreTech::UpdateTimeCard(const TechCard& card) {
    // OnCardTime reports cards of every type, but the slots show only the current one, so the
    // others are skipped.
    if (card.techType == type) Slot(card.level)->Find<CardView>("currentCard")->SetTime(card.time);
}

void PanelStoreTech::ShowStoredCards() {
    const std::vector<StoredCard> cards = Record().StoredCards(type);
    Find("emptyStore")->SetActive(cards.empty());
    const auto show = [this](CardView& view, const StoredCard& stored) {
        Object* object = view.GetObject();
        // Names follow the place in the list, such as storedCard0 for the first child.
        object->name = fmt::format("storedCard{}", object->SiblingIndex());
        view.SetupCard(stored->techData);
        view.AddInteractCard([this, stored] { OnClickCardBuff(stored); });
        if (stored->isSeen) {
            NoticeEffectManager::SetOffHighlight(object);
        } else {
            NoticeEffectManager::SetHighlight(object, unseenMargin);
        }
    };
    FillList<CardView>(Find("storedTechScroll/content"), "widgets/reward-card", cards, show);
}

void PanelStoreTech::OnClickCardBuff(StoredCard stored) {
    // Marked before the event is raised, because the badge count reads this flag as soon as
    // OnCardSeen arrives.
    stored->isSeen = true;
    OnCardSeen.Raise();
    Dialog::OpenNormalSmallDialog([this, stored] {
        NormalSmallDialog& box = *NormalSmallDialog::Instance;
        const TechCard& card = stored->techData;
        box.SetupToUseCard(card, GetInformationDescription(card));
        // Total is the uncapped sum, as IsReachedToMaxTechValue expects. Passing the cap only adds
        // a notice; the card can still be used.
        if (IsReachedToMaxTechValue(card, TechManager::totals.Total(card.techType))) {
            box.SetupContentTextNotice(card.techType, GetMaxTechValue(card.techType));
        }
        box.mainBtn->SetOnClick(this, [stored] { Use(stored); });
        box.cardBtn->SetOnClick(this, [stored] { Sell(stored); });
    });
}

void PanelStoreTech::OnClickRunningCard(std::shared_ptr<TechCard> running) {
    Dialog::OpenNormalSmallDialog([this, running] {
        NormalSmallDialog::Instance->SetupRemoveCard(GetInformationDescription(*running));
        NormalSmallDialog::Instance->cardBtn->SetOnClick(this, [running] {
            // If the card has run out while the box was open, StopCard does nothing and the box
            // just closes.
            TechManager::StopCard(running);
            Dialog::OnClickCloseDialog();
        });
    });
}

void PanelStoreTech::OnSwitchAutoRun(bool autoRun) {
    MusicManager::PlaySound("01_ClickNext");
    // Switching on can start stored cards within this call, as SetAutoRun checks the type's free
    // places at once.
    TechManager::SetAutoRun(type, autoRun);
}

}  // namespace gw
