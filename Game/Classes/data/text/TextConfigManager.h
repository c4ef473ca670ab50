// The texts of all screens, by text id, each with the style to show it in (text.xml).
#pragma once

#include "Engine/base/Color.h"
#include "core/SSString.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class LabelBMFont;
class LabelTTF;
} // namespace engine

class TableRow;

struct TextInfo
{
    // Style the label and give it `text`, or the entry's own text. A null label is ignored.
    void applyTo(engine::LabelBMFont* label, const char* text = nullptr) const;
    void applyTo(engine::LabelTTF* label, const char* text = nullptr) const;

    // The same for an entry that may be null, which shows as a red complaint.
    static void apply(const TextInfo* info, engine::LabelBMFont* label, const char* text = nullptr);
    static void apply(const TextInfo* info, engine::LabelTTF* label, const char* text = nullptr);

    SSString m_sText;
    std::string m_sFontFile; // empty: the label keeps its font
    float m_fScale = 0;      // applied when above 0
    engine::Color4 m_color;
    bool m_bHasColor = false;
    float m_fFontSize = 0;       // TTF labels; applied when above 0
    float m_fStrikeOutScale = 0; // CUILabelTTF; applied when 0 or more
    float m_fStrikeOutOffsetX = 0;
    float m_fStrikeOutOffsetY = 0;
};

class TextConfigManager
{
public:
    static TextConfigManager* singleton();
    void initialize();

    // Both give null for an unknown id. The first is for a text that may be no id at all; the second records the miss.
    const TextInfo* findConfig(const std::string& id) const;
    const TextInfo* tryGetConfig(const std::string& id) const;
    // Never null: an unknown id gives one shared entry that shows the id in red, until the next miss.
    const TextInfo* getConfig(const std::string& id) const;
    const TextInfo* getCurrencyText(int type) const;
    const std::vector<TextInfo>& getTipsConfigList() const { return m_tips; }

    // Fills a label with the text of `id`. The arguments replace {1}, {2} and {3}; with none, nothing is formatted.
    template <class Label, class... Arguments>
    bool getAndSetToUI(const std::string& id, Label* label, const Arguments&... arguments) const
    {
        TextInfo info = *getConfig(id);
        if constexpr (sizeof...(arguments) > 0)
            info.m_sText = info.m_sText.format(arguments...);
        info.applyTo(label);
        return true;
    }

    // Fills a label with the text of `id`, resolving only its named placeholders.
    bool SSSBgetAndSetToUI(const std::string& id, engine::LabelBMFont* label) const;

    // Takes the label's string as a text id; the label stays as it is when that is none.
    void initLabel(engine::LabelBMFont* label) const;

private:
    void _loadGroup(const TableRow& group);

    std::map<std::string, TextInfo> m_texts;
    std::vector<TextInfo> m_tips;
    mutable TextInfo m_fallback;
};
