// The row of action buttons of a selected building. Its parent owns it, and passes it the touches:
//
//     auto* bar = engine::make<CBuildMenuBar>(entries);
//     holder->addChild(bar);
//     bar->close(); // Animates out, then removes itself.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "scene/models/CBuildMenuItem.h"
#include "scene/models/tMenuBarInfo.h"
#include "ui/layout/WithLayout.h"

#include <array>

class CBuildMenuBar : public LayoutLayer, public engine::TimelineListener
{
public:
    static constexpr std::size_t kMaxEntries = 10;

    explicit CBuildMenuBar(const std::vector<tMenuBarInfo>& entries);

    void close();
    // In world space, the box that its buttons take once they have opened.
    engine::Rect openedBox() const;
    // The same for each button on its own.
    std::vector<engine::Rect> openedButtons() const;

    // These count from 0, and give null past the end.
    CBuildMenuItem* getMenuItem(unsigned index) const;
    tMenuBarInfo* getMenuInfo(unsigned index);
    // The title that some layouts show outside the button.
    LabelBMFontPair* getTextLabel(unsigned index);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onTimelineCompleted(const char* name) override;

protected:
    void bindController(UIMembers& members) override;

private:
    void _addItem(UIMembers& members, engine::Node& place, const tMenuBarInfo& entry);
    void _removeLater();
    engine::Ref<engine::Control> _takeCaptured();

    std::vector<tMenuBarInfo> m_entries;
    std::vector<engine::WeakRef<CBuildMenuItem>> m_items;
    std::array<LabelBMFontPair, kMaxEntries> m_textLabels;
    bool m_active = true;
    engine::WeakRef<engine::Control> m_captured;
};
