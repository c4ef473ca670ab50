#include "data/text/TextConfigManager.h"

#include "Engine/base/MissingContent.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "core/Log.h"
#include "core/TextSources.h"
#include "data/TableLookup.h"
#include "data/TableReader.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUILabelTTF.h"

#include <charconv>

namespace
{
constexpr engine::Color4 kNoColor{255, 255, 255, 255};
// Negative because 0 is a real strike-out scale: -1 fails both the "above 0" test for scales and
// the "0 or more" test for strike-outs.
constexpr float kNotApplied = -1;
constexpr std::string_view kTipsGroupType = "lh";

std::string resolveEscapes(std::string_view written)
{
    // The two strings run in parallel: the letter at one index has its meaning at the same index
    // in the other, so extend both together.
    constexpr std::string_view letters = "\\nrt";
    constexpr std::string_view meanings = "\\\n\r\t";

    std::string text;
    for (size_t i = 0; i < written.size(); ++i)
    {
        // The length test keeps written[i + 1] in range, so a lone backslash at the end stays as
        // text. An unknown pair such as \x also keeps both its characters.
        const bool escapes = written[i] == '\\' && i + 1 < written.size();
        const size_t escape = escapes ? letters.find(written[i + 1]) : std::string_view::npos;
        if (escape == std::string_view::npos)
        {
            text += written[i];
            continue;
        }
        text += meanings[escape];
        // Steps over the letter just used. Two backslashes followed by n thus give one backslash
        // and an n, not a line break.
        ++i;
    }
    return text;
}

// "RRGGBBAA", perhaps after "0x". The channels from the first unreadable one on stay 255.
engine::Color4 parseColor(std::string_view hex)
{
    if (hex.size() >= 2 && (hex[1] == 'x' || hex[1] == 'X'))
        hex.remove_prefix(2);

    engine::Color4 color = kNoColor;
    // "FF80" gives red 255 and green 128, then finds no more digits and leaves blue and alpha at
    // 255.
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b, &color.a})
    {
        // Each channel is a whole pair of digits: "8G" or a lone last digit ends the reading.
        const std::string_view pair = hex.substr(0, 2);
        std::uint8_t value = 0;
        const auto result = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        // from_chars reports success for "8G" after reading the 8, so the end pointer must be
        // checked too. The size test rejects a single digit, which would otherwise pass.
        if (pair.size() != 2 || result.ec != std::errc() || result.ptr != pair.data() + pair.size())
            break;
        *channel = value;
        hex.remove_prefix(pair.size());
    }
    return color;
}

void readEntry(const TableRow& row, TextInfo& info)
{
    const std::string color = row.text("c");
    info.m_sText = resolveEscapes(row.text("t"));
    info.m_fScale = row.single("s", kNotApplied);
    row.readPath("f", "resource/ui/font/", info.m_sFontFile);
    info.m_color = parseColor(color);
    // Depends on whether a colour was written, not on its value, so an explicit white still
    // recolours a label that had another colour.
    info.m_bHasColor = !color.empty();
    info.m_fFontSize = row.single("fs");
    info.m_fStrikeOutScale = row.single("e", kNotApplied);
    info.m_fStrikeOutOffsetX = row.single("ex");
    info.m_fStrikeOutOffsetY = row.single("ey");
}

template <class Label>
void applyScaleAndColor(const TextInfo& info, Label& label)
{
    if (info.m_fScale > 0)
        label.setScale(info.m_fScale);
    if (info.m_bHasColor)
        label.setColor(info.m_color.rgb());
}

template <class Label>
void applyOrComplain(const TextInfo* info, Label* label, const char* text)
{
    if (info)
    {
        info->applyTo(label, text);
    }
    else if (label)
    {
        label->setColor(engine::kRed);
        label->setString("no text id !");
    }
}
} // namespace

void TextInfo::applyTo(engine::LabelBMFont* label, const char* text) const
{
    if (!label)
        return;

    // A copy, as `text` may be the label's own. Emptied, the label has nothing to lay out while its style changes.
    const std::string shown = text ? text : m_sText.c_str();
    label->setString("");
    if (!m_sFontFile.empty())
        label->setFntFile(m_sFontFile);
    applyScaleAndColor(*this, *label);
    label->setString(shown);
}

void TextInfo::applyTo(engine::LabelTTF* label, const char* text) const
{
    if (!label)
        return;

    // Copied before the label is emptied below, since `text` may point into the label's own
    // string.
    const std::string shown = text ? text : m_sText.c_str();
    if (!m_sFontFile.empty())
        label->setFontName(m_sFontFile);
    label->setString("");
    if (m_fFontSize > 0)
        label->setFontSize(m_fFontSize);
    applyScaleAndColor(*this, *label);
    // A plain LabelTTF makes the cast give null and skips the strike-out settings.
    if (auto* widget = dynamic_cast<CUILabelTTF*>(label); widget && m_fStrikeOutScale >= 0)
    {
        widget->setStrikeOutScale(m_fStrikeOutScale);
        widget->setStrikeOutOffset(m_fStrikeOutOffsetX, m_fStrikeOutOffsetY);
    }
    label->setString(shown);
}

void TextInfo::apply(const TextInfo* info, engine::LabelBMFont* label, const char* text)
{
    applyOrComplain(info, label, text);
}

void TextInfo::apply(const TextInfo* info, engine::LabelTTF* label, const char* text)
{
    applyOrComplain(info, label, text);
}

TextConfigManager* TextConfigManager::singleton()
{
    return loadedOnce(&TextConfigManager::initialize);
}

void TextConfigManager::initialize()
{
    // _loadGroup() appends to m_tips, so a second load would list every tip twice.
    if (!m_texts.empty())
        return;

    // Set before the file is read, so that getConfig() has its red style even when the table
    // yields no entries.
    m_fallback.m_fScale = kNotApplied;
    m_fallback.m_color = {255, 0, 0, engine::kOpaque};
    m_fallback.m_bHasColor = true;

    const TableFile file("resource/xml/text.xml");
    if (file.root().has("IgnoreSpace"))
        CUILabelBMFont::setSpaceSplit(file.root().integer("IgnoreSpace") != 0);
    for (const TableRow& group : file.root().children())
        _loadGroup(group);
}

void TextConfigManager::_loadGroup(const TableRow& group)
{
    const bool holdsTips = group.text("Type") == kTipsGroupType;
    for (const TableRow& row : group.children())
    {
        const std::string id = row.text("Id");
        if (id.empty())
            continue;

        // A repeated id is read into the same entry. m_tips holds copies, so in a tips group the
        // repeat adds another tip instead of replacing the first.
        TextInfo& info = m_texts[id];
        readEntry(row, info);
        if (holdsTips)
            m_tips.push_back(info);
    }
}

const TextInfo* TextConfigManager::findConfig(const std::string& id) const
{
    return findRecord(m_texts, id);
}

const TextInfo* TextConfigManager::tryGetConfig(const std::string& id) const
{
    // An empty id skips MissingContent, so it is logged at each look-up.
    const TextInfo* info = findConfig(id);
    // The warning is written once for each key, where it was written at each look-up: a server may name the same
    // missing key for every frame of a burst.
    if (!info && (id.empty() || engine::MissingContent::text(id)))
        LOG_WARNING("warning: tid \"%s\" is lost.", id.c_str());
    return info;
}

const TextInfo* TextConfigManager::getConfig(const std::string& id) const
{
    if (const TextInfo* info = tryGetConfig(id))
        return info;
    // Callers share this object: after misses on "a" and then "b", both returned pointers show
    // "b". Copy the entry to keep it.
    m_fallback.m_sText = id;
    return &m_fallback;
}

const TextInfo* TextConfigManager::getCurrencyText(int type) const
{
    // Type 3 looks up "i_a_3". Unlike getConfig(), this can give null.
    return tryGetConfig("i_a_" + std::to_string(type));
}

bool TextConfigManager::SSSBgetAndSetToUI(const std::string& id, engine::LabelBMFont* label) const
{
    // Works on a copy, so the stored entry keeps its placeholders and they are resolved afresh at
    // the next call.
    TextInfo info = *getConfig(id);
    info.m_sText = FormatStringBySourceID(info.m_sText);
    info.applyTo(label);
    // Also true when the id was unknown and the label now shows it in red.
    return true;
}

void TextConfigManager::initLabel(engine::LabelBMFont* label) const
{
    // A label that its layout leaves empty, such as a count-down filled later, has no key to look up.
    if (!label || label->getString().empty())
        return;
    // getConfig() would not do here: it would restyle in red a label whose string is ordinary
    // text.
    if (const TextInfo* info = tryGetConfig(label->getString()))
        info->applyTo(label);
}
