// One card of the camp dialog: a hero camp with its defender. It is a view on the dialog's members of one number.
#pragma once

#include "ui/layout/UIMembers.h"

class ClientHeroInfo;
class SoldierInfo;

class DefanceCellStruct
{
public:
    // Takes the members whose names end in the number, and shows a locked card.
    void bind(const UIMembers& members, int number);
    void release() { *this = {}; }

    void setSelected(bool selected) const { member("m_pImgDefenderSelectFrame_").setVisible(selected); }
    // An active card stands for a camp. It shows nothing until setBindHeroID.
    void setIsActive(bool active);
    // An unknown id shows an empty camp.
    void setBindHeroID(int heroId);

    bool isActive() const { return m_isActive; }
    // Whether it shows a hero that leads soldiers.
    bool hasHero() const { return m_hasHero; }
    int getHeroID() const { return m_heroId; }
    Widget getEmptyButton() const { return member("m_pBtnGraySelect_"); }

private:
    Widget member(std::string_view prefix) const;
    void _showValues(const ClientHeroInfo& hero) const;
    void _showTroop(const ClientHeroInfo& hero, const SoldierInfo& soldier) const;

    const UIMembers* m_members = nullptr;
    int m_number = 0;
    int m_heroId = 0;
    bool m_isActive = false;
    bool m_hasHero = false;
};
