// A bitmap-font label together with the entry of the text table that its layout text names.
#pragma once

#include "Engine/base/WeakRef.h"

namespace engine
{
class LabelBMFont;
class Node;
} // namespace engine

struct TextInfo;

struct LabelBMFontPair
{
    // True when the node is a bitmap-font label whose text is a known key.
    bool initFromNode(engine::Node* node);
    // Shows the text, or the entry's own, in the entry's style. Does nothing without both the label and the entry.
    void apply(const char* text = nullptr) const;

    engine::WeakRef<engine::LabelBMFont> label;
    const TextInfo* style = nullptr;
};
