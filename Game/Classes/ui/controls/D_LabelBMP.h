// Text in a bitmap font, scaled so that one line fills nine tenths of the control's height.
#pragma once

#include "ui/controls/D_Control.h"

#include <string>

namespace engine
{
class LabelBMFont;
}

class D_LabelBMP : public D_Control
{
public:
    D_LabelBMP(int width, int height, const char* fontFile);

    void SetText(const char* text);
    std::string GetText() const;
    // Empty when the font could not be read.
    std::string getFntFile() const;

    engine::LabelBMFont* GetLabel() const { return m_label; }

private:
    engine::LabelBMFont* m_label = nullptr;
    std::string m_fontFile;
};
