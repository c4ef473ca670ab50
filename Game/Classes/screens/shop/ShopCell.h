// A card of the shop. All of it is a button, which reports its index to the dialog that lists it. On the main dialog
// it stands for a page; ShopBuildCell is the card of the pages themselves.
#pragma once

#include "ui/layout/WithLayout.h"
#include "ui/widgets/CUIButton.h"

class ShopUI;
struct BuildConfigLV;
struct ShopConfig;

class ShopCell : public WithLayout<CUIButton>
{
public:
    struct Cost
    {
        int amount;
        int type; // An E_PayInfoType.
    };

    explicit ShopCell(ShopUI* owner);

    using CUIButton::init;
    virtual bool init(const char* layout);
    void initForShop(int index, const ShopConfig& page);

    void sendActionsForControlEvents(engine::ControlEvent event) override;

    // The first price that the level has, of gold, elixir, honour and gems. Without any it costs no gold.
    static Cost getUpgradeCost(const BuildConfigLV& level);
    // Puts the icon of the level's currency on "m_pImgIconTpye", hands back its price and tells whether the player
    // has that much.
    bool checkFunds(const BuildConfigLV& level, int& price) const;

protected:
    void bindController(UIMembers& members) override;
    void onCellBtnClicked();

    // Cards of different kinds share this class, and each one's layout has only the members that it shows.
    Widget optional(std::string_view name) const { return members().probe(name); }
    void hideOptional(UIMembers::Names names) const;
    void bindOptional(std::string_view button, const UIMembers::Action& action);

    ShopUI* m_owner;
    int m_index = 0;
};
