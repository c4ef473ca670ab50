// Entries of the text table as values, ready for a label, a tip or a message box.
#pragma once

#include "data/text/TextConfigManager.h"

// The entry of a key, with {1}, {2}... and the named placeholders filled.
template <class... Arguments>
TextInfo formatted(const std::string& key, const Arguments&... arguments)
{
    TextInfo text = *TextConfigManager::singleton()->getConfig(key);
    text.m_sText = text.m_sText.format(arguments...);
    return text;
}

// Like formatted(), but without arguments the text stays exactly as it stands in the table.
template <class... Arguments>
TextInfo localised(const std::string& key, const Arguments&... arguments)
{
    if constexpr (sizeof...(arguments) > 0)
        return formatted(key, arguments...);
    else
        return *TextConfigManager::singleton()->getConfig(key);
}

// Only the words of a key, such as a name that goes into another text.
inline SSString textOf(const std::string& key)
{
    return TextConfigManager::singleton()->getConfig(key)->m_sText;
}

// A text that is not from the table. The label that shows it keeps its own style.
inline TextInfo plainText(const SSString& text)
{
    TextInfo info;
    info.m_sText = text;
    return info;
}
