// Copies of controls, as canvases clone their children and list boxes build rows from their template. Edit boxes,
// lists, bitmap labels and custom controls are never copied.
#pragma once

class D_Control;

enum class CopyPurpose
{
    // Everything that the control shows.
    Clone,
    // The look without the values: a label copy gets no text, but keeps its multi-line flag.
    Row
};

// A new control of the same kind and size with the kind's own settings; null for a kind that is not copied. A canvas
// comes back with its background only: the caller copies the children the way it copies everything else.
D_Control* CopyOf(const D_Control& source, CopyPurpose purpose);
