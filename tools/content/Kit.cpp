/*
 * Collects palettes, shapes and definitions from art files, then copies drawings with every use of
 * them written out. All copying goes through one recursive step, which fills in the values of an
 * element and then treats it as a shape, a solid or ordinary SVG. A shape leads back into that
 * step for its own children, with a fresh set of values. Everything to be used has to be learnt
 * before anything is expanded.
 */
#include "Kit.h"

#include "Solids.h"

namespace
{

// Limits both the depth of elements and the replacements in one text, so that a circle ends in an
// error instead of running forever.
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
        // Searches from the start again each time, so names inside a value just put in are found
        // too: "$wall" may become "$stone" and then "#808080".
        const size_t start = text.find('$');
        if (start == std::string::npos)
            return text;
        size_t end = start + 1;
        // A name is letters only, so "$w2" is the value of "w" followed by a 2.
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;

        const auto value = values.find(text.substr(start + 1, end - start - 1));
        if (value == values.end())
            throw ContentError("unknown value " + text.substr(start, end - start));
        text.replace(start, end - start, value->second);
    }
    throw ContentError("a value names itself in \"" + text + '"');
}

// Copies pictures in document order, at any depth. It does not look inside a picture, so one
// nested in another stays part of it.
void collectPictures(const TiXmlElement& parent, std::vector<TiXmlElement>& pictures)
{
    for (const TiXmlElement* child : childrenOf(parent))
    {
        if (child->ValueStr() == "picture")
            pictures.push_back(*child);
        else
            collectPictures(*child, pictures);
    }
}

// Turns <row count="n" step="dx,dy"> into a group that holds its children n times, each a step further.
void unrollRow(TiXmlElement& row)
{
    // The copy keeps the children, which Clear is about to delete.
    const TiXmlElement once = row;
    const std::vector<double> step = numbersOf(once, "step", 2);
    row.Clear();
    row.SetValue("g");
    for (int index = 0; index < numberOr(once, "count", 1); ++index)
    {
        TiXmlElement& group = appendElement(row, "g");
        // The first copy stays in place: a count of 3 with step 2,0 shifts by 0, 2 and 4.
        group.SetAttribute("transform", "translate(" + std::to_string(index * step[0]) + ',' +
                                            std::to_string(index * step[1]) + ')');
        for (const TiXmlElement* child : childrenOf(once))
            group.InsertEndChild(*child);
    }
}

} // namespace

// May be called for several roots. A later colour or shape replaces an earlier one of the same
// name, while definitions add up.
void Kit::learn(const TiXmlElement& root)
{
    for (const TiXmlElement* palette : childrenOf(root, "palette"))
        copyAttributes(*palette, m_palette);
    for (const TiXmlElement* shape : childrenOf(root, "shape"))
        m_shapes[requiredText(*shape, "id")] = shape;
    for (const TiXmlElement* definitions : childrenOf(root, "defs"))
        m_definitions.push_back(definitions);
}

std::vector<TiXmlElement> Kit::expandPictures(const TiXmlElement& root) const
{
    TiXmlElement expanded("art");
    for (const TiXmlElement* child : childrenOf(root))
    {
        // Skips the palettes, shape declarations and definitions beside the pictures, which are
        // not drawings themselves.
        if (child->ValueStr() == "picture" || m_shapes.contains(child->ValueStr()))
            _expand(*child, m_palette, expanded, 0);
    }
    std::vector<TiXmlElement> pictures;
    collectPictures(expanded, pictures);
    return pictures;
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

    // Starts without the children, which are expanded one by one further down.
    TiXmlElement filled(element.Value());
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        filled.SetAttribute(attribute->Name(), substitute(attribute->Value(), values));
    if (const char* text = element.GetText())
        filled.InsertEndChild(TiXmlText(substitute(text, values)));

    // Comes after the substitution, so the shape's name may itself be a value, as in
    // shape="$kind".
    if (filled.ValueStr() == "draw")
        filled.SetValue(requiredText(filled, "shape"));

    // Shapes are looked up before solids, so a shape named like a solid takes its place.
    if (const auto shape = m_shapes.find(filled.ValueStr()); shape != m_shapes.end())
    {
        _expandShape(*shape->second, filled, svg, depth);
    }
    else if (!drawSolid(filled, svg))
    {
        // Inserting makes a clone, and the children must go into that clone rather than into the
        // local element.
        TiXmlElement& copy = *svg.InsertEndChild(filled)->ToElement();
        for (const TiXmlElement* child : childrenOf(element))
            _expand(*child, values, copy, depth + 1);
        // Waits until the children are expanded, so that finished SVG is repeated.
        if (copy.ValueStr() == "row")
            unrollRow(copy);
    }
}

void Kit::_expandShape(const TiXmlElement& shape, const TiXmlElement& use, TiXmlElement& svg, int depth) const
{
    // Later sources win: the palette, then the shape's defaults, then the attributes of the use.
    // Values of a surrounding shape are not inherited; a use has to pass them on as attributes,
    // which are already filled in here.
    Values values = m_palette;
    copyAttributes(shape, values);
    copyAttributes(use, values);

    TiXmlElement& group = appendElement(svg, "g");
    // SVG applies the rightmost transform first, so the use's own transform works around the
    // shape's origin before the shape is moved into place.
    group.SetAttribute("transform", placementOf(use) + textOr(use, "transform", ""));
    for (const TiXmlElement* child : childrenOf(shape))
        _expand(*child, values, group, depth + 1);
}
