#include "Kit.h"

#include "Solids.h"

namespace
{

constexpr int kMaxNesting = 40;

void copyAttributes(const TiXmlElement& element, std::map<std::string, std::string>& values)
{
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        values[attribute->Name()] = attribute->Value();
}

// Replaces each "$name". A value may itself name another, as a shape's default names a colour of the palette.
std::string substitute(std::string text, const std::map<std::string, std::string>& values)
{
    for (int replaced = 0; replaced < kMaxNesting; ++replaced)
    {
        const size_t start = text.find('$');
        if (start == std::string::npos)
            return text;
        size_t end = start + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;

        const auto value = values.find(text.substr(start + 1, end - start - 1));
        if (value == values.end())
            throw ContentError("unknown value " + text.substr(start, end - start));
        text.replace(start, end - start, value->second);
    }
    throw ContentError("a value names itself in \"" + text + '"');
}

} // namespace

void Kit::learn(const TiXmlElement& root)
{
    for (const TiXmlElement* palette : childrenOf(root, "palette"))
        copyAttributes(*palette, m_palette);
    for (const TiXmlElement* shape : childrenOf(root, "shape"))
        m_shapes[requiredText(*shape, "id")] = shape;
    for (const TiXmlElement* definitions : childrenOf(root, "defs"))
        m_definitions.push_back(definitions);
}

void Kit::expandChildren(const TiXmlElement& drawing, TiXmlElement& svg) const
{
    for (const TiXmlElement* child : childrenOf(drawing))
        _expand(*child, m_palette, svg, 0);
}

void Kit::appendDefinitions(TiXmlElement& svg) const
{
    for (const TiXmlElement* definitions : m_definitions)
        _expand(*definitions, m_palette, svg, 0);
}

void Kit::_expand(const TiXmlElement& element, const Values& values, TiXmlElement& svg, int depth) const
{
    if (depth > kMaxNesting)
        throw ContentError("the shape <" + element.ValueStr() + "> contains itself");

    TiXmlElement filled(element.Value());
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        filled.SetAttribute(attribute->Name(), substitute(attribute->Value(), values));
    if (const char* text = element.GetText())
        filled.InsertEndChild(TiXmlText(substitute(text, values)));

    if (filled.ValueStr() == "draw")
        filled.SetValue(requiredText(filled, "shape"));

    if (const auto shape = m_shapes.find(filled.ValueStr()); shape != m_shapes.end())
    {
        _expandShape(*shape->second, filled, svg, depth);
    }
    else if (!drawSolid(filled, svg))
    {
        TiXmlElement& copy = *svg.InsertEndChild(filled)->ToElement();
        for (const TiXmlElement* child : childrenOf(element))
            _expand(*child, values, copy, depth + 1);
    }
}

void Kit::_expandShape(const TiXmlElement& shape, const TiXmlElement& use, TiXmlElement& svg, int depth) const
{
    Values values = m_palette;
    copyAttributes(shape, values);
    copyAttributes(use, values);

    TiXmlElement& group = appendElement(svg, "g");
    group.SetAttribute("transform", placementOf(use) + textOr(use, "transform", ""));
    for (const TiXmlElement* child : childrenOf(shape))
        _expand(*child, values, group, depth + 1);
}
