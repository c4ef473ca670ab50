/*
 * Reads the label's text as a key only once and keeps the entry, so apply() still finds the style
 * after that text has been replaced.
 */
#include "ui/text/LabelBMFontPair.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/text/TextConfigManager.h"

bool LabelBMFontPair::initFromNode(engine::Node* node)
{
    label = dynamic_cast<engine::LabelBMFont*>(node);
    style = label ? TextConfigManager::singleton()->tryGetConfig(label->getString()) : nullptr;
    return style != nullptr;
}

void LabelBMFontPair::apply(const char* text) const
{
    if (label && style)
        style->applyTo(label.get(), text);
}
