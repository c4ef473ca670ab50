// The tile of one item of the bag: its picture in the item's frame, and its count. A tap reports the item's id to
// whoever listens. The bag fills its rows with them; other screens that show items borrow the frame's look.
#pragma once

#include "ui/layout/WithLayout.h"

#include <functional>
#include <string>

namespace engine
{
class Node;
}

class ItemCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_bag_cell.ccbi";
    static constexpr const char* SC_DEFAULT_ITEM_BG_PATH = "resource/ui/icon/icon_common_frame_highlight.png";
    static constexpr int kUnset = -1;

    using ClickCallback = std::function<void(int itemId)>;

    ItemCellUI();
    ~ItemCellUI() override;

    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static ItemCellUI* createItemCell(engine::Node* parent, int itemId);
    bool initialize(engine::Node* parent, int itemId);

    // Keeps the id. An item that the bag lacks leaves the tile as it was.
    void setItemID(int itemId);
    int getItemID() const { return m_itemId; }
    // A null owner silences the tile, and keeps the callback it had.
    void setItemCellClickedListener(const void* owner, const ClickCallback& callback);
    void onItemCellClicked() const;

    // A hero's shard gets the frame of that hero's type, and any other item the picture.
    static void setItemQuality(engine::Node* frame, int itemId, const char* picture);

private:
    void bindController(UIMembers& members) override;

    // The key in the count label of the layout; all tiles share one layout.
    static std::string m_strCountLabel;

    int m_itemId = kUnset;
    const void* m_listenerOwner = nullptr;
    ClickCallback m_onClick;
};
