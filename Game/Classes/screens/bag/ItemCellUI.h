// The tile of an item. Other screens that show items borrow its frame.
#pragma once

namespace engine
{
class Node;
}

class ItemCellUI
{
public:
    static constexpr const char* SC_DEFAULT_ITEM_BG_PATH = "ui/icon/icon_common_frame_highlight.png";

    // A hero's shard gets the frame of that hero's type, and any other item the picture.
    static void setItemQuality(engine::Node* frame, int itemId, const char* picture);
};
