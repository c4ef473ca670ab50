// Asks whether to quit the game, with the two-button message box.
#pragma once

#include "core/ChaSingleton.h"

enum class E_ExitFrameType : int
{
    Quit = 1
};

class ExitFrame : public ChaSingleton<ExitFrame>
{
public:
    // Any other type shows nothing.
    void Show(E_ExitFrameType type);
    // The type of the last question, shown or not.
    E_ExitFrameType GetExitType() const { return m_exitType; }

private:
    E_ExitFrameType m_exitType{};
};
