// For screens that fill a member only when it is of the kind they expect: a member of another kind counts as missing,
// and keeps what its layout shows. Widget::ofKind, written before the member.
#pragma once

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "ui/layout/Widget.h"

template <class Kind>
Widget ofKind(const Widget& member)
{
    return member.ofKind<Kind>();
}

inline Widget bitmapLabel(const Widget& label)
{
    return ofKind<engine::LabelBMFont>(label);
}

inline Widget ttfLabel(const Widget& label)
{
    return ofKind<engine::LabelTTF>(label);
}
