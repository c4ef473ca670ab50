// What the rows of the mail box share. A row keeps only the index and the id of its mail, and looks the mail up in
// EmailDataManager at every fill and tap.
#pragma once

#include "ui/lists/CUITableViewCell.h"

#include <cstdint>

class EmailCellUI : public LayoutCell
{
public:
    // Autoreleased; null when the layout cannot be read.
    template <class Cell>
    static EmailCellUI* createEmailCell()
    {
        EmailCellUI* cell = engine::make<Cell>();
        return cell->loadLayout(Cell::SC_CCB_FILE_PATH) ? cell : nullptr;
    }

    // Without such a mail, only the background changes.
    void setEmailCellByIdx(int index);

protected:
    virtual void showMail() = 0;

    int mailIndex() const { return m_index; }

    // The rows' figures are bitmap-font labels, their names and texts TTF labels, their pictures sprites and their
    // buttons CUIButtons: a member of another kind counts as missing and keeps what its layout shows.
    Widget bitmapMember(std::string_view name) const;
    Widget ttfMember(std::string_view name) const;
    Widget spriteMember(std::string_view name) const;
    Widget buttonMember(std::string_view name) const;
    void bindButton(UIMembers& members, std::string_view name, const UIMembers::Action& action);

    // Makes it the row's mail, unless it is missing or has no id.
    template <class Mail>
    bool adopt(const Mail* mail)
    {
        if (!mail || mail->id == 0)
            return false;
        m_mailId = mail->id;
        return true;
    }

    // Whether the mail at the row's index is still the one that it shows.
    template <class Mail>
    bool shows(const Mail* mail) const
    {
        return mail && mail->id == m_mailId;
    }

private:
    int m_index = -1;
    std::int64_t m_mailId = -1;
};
