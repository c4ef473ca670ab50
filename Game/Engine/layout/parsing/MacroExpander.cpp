#include "Engine/layout/parsing/MacroExpander.h"

#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "Engine/layout/parsing/ValueReader.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>

namespace engine
{
namespace
{

constexpr const char* kSharedStylesPath = "resource/ui/styles.xml";
// As deep as any XML may nest, each include, round of a repeat and use of a style counting as a level; styles may
// extend one another as deep.
constexpr int kMaxDepth = kMostXmlLevels;
constexpr long long kMaxRepetitions = 1000;
// Of what the expansion of one file makes, roughly in bytes. The largest layout of the game comes to 0.23 MB with the
// shared styles, and a few hundred bytes of repeats in repeats, of includes that each include the next twice, or of
// parameters that each hold the one before twice, would make gigabytes.
constexpr std::size_t kMostExpandedBytes = 64 << 20;
// What each element, attribute and parameter costs besides its text.
constexpr std::size_t kPieceBytes = 64;

bool isParameter(const Attribute& attribute)
{
    return attribute.name.starts_with('_');
}

bool isDirective(const std::string& name, bool onStyle)
{
    if (onStyle && (name == "id" || name == "type" || name == "extends"))
        return true;
    return name == "style" || name == "if" || name == "unless";
}

bool isTrue(std::string_view text)
{
    return !text.empty() && text != "0" && text != "false";
}

bool cameToNothing(const Attribute& attribute, const std::string& substituted)
{
    return substituted.empty() && !attribute.value.empty();
}

// Takes "name" or "{name}" off the front of the text.
std::string_view takeParameterName(std::string_view& text)
{
    const bool braced = text.starts_with('{');
    text.remove_prefix(braced ? 1 : 0);
    const auto end = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    text.remove_prefix(braced && text.starts_with('}') ? 1 : 0);
    return name;
}

template <typename Scope>
void setParameter(Scope& scope, const std::string& name, std::string value)
{
    const auto [entry, isNew] = scope.parameters.try_emplace(name);
    scope.parameterBytes += (isNew ? name.size() : 0) + value.size();
    scope.parameterBytes -= std::min(entry->second.size(), scope.parameterBytes);
    entry->second = std::move(value);
}

void moveAll(std::vector<Element>& from, std::vector<Element>& to)
{
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
}

} // namespace

std::vector<Element> MacroExpander::expandFile(const std::string& path)
{
    Elements elements;
    const auto include = [&](const std::string& file) {
        if (const Element* root = hold(Element::load(file, m_diagnostics)))
        {
            m_open.push_back({root, file});
            expandAll(root->children, innerScope(*root, {}, Scope()), elements);
            m_open.pop_back();
        }
    };
    if (Files::exists(kSharedStylesPath))
        include(kSharedStylesPath);
    include(path);
    return elements;
}

const Element* MacroExpander::hold(std::shared_ptr<const Element> root)
{
    if (!root)
        return nullptr;
    if (m_held.empty() || m_held.back() != root)
        m_held.push_back(std::move(root));
    return m_held.back().get();
}

void MacroExpander::expandAll(const Elements& elements, const Scope& scope, Elements& out)
{
    if (scope.depth > kMaxDepth)
        m_diagnostics.fail(tooDeep());
    for (const Element& element : elements)
    {
        if (!m_diagnostics.hasFailed() && spend(kPieceBytes) && isWanted(element, scope))
            expand(element, scope, out);
    }
}

std::string MacroExpander::tooDeep() const
{
    for (auto open = m_open.begin(); open != m_open.end(); ++open)
    {
        if (std::any_of(open + 1, m_open.end(), [&](const auto& inner) { return inner.element == open->element; }))
            return "a file or a style includes itself: " + open->name;
    }
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels, with its includes, repeats and styles";
}

bool MacroExpander::spend(std::size_t bytes)
{
    if (m_diagnostics.hasFailed())
        return false;
    m_spent += bytes;
    if (m_spent <= kMostExpandedBytes)
        return true;
    // The file being expanded, and the style whose children were being made in it: a style alone names no file.
    const auto file = std::find_if(m_open.rbegin(), m_open.rend(), [](const Open& open) { return !open.isStyle; });
    std::string where = file == m_open.rend() ? std::string() : file->name;
    if (!m_open.empty() && m_open.back().isStyle)
        where += ", in " + m_open.back().name;
    m_diagnostics.fail("it expands to more than " + std::to_string(kMostExpandedBytes >> 20) + " MB, past it in " +
                       where);
    return false;
}

void MacroExpander::expand(const Element& element, const Scope& scope, Elements& out)
{
    if (element.name == "style")
        m_styles[element.get("id")] = &element;
    else if (element.name == "include")
        expandInclude(element, scope, out);
    else if (element.name == "repeat")
        expandRepeat(element, scope, out);
    else if (element.name != "slot")
        out.push_back(expandStyled(element, scope));
    else if (scope.slot)
        moveAll(*scope.slot, out);
}

void MacroExpander::expandInclude(const Element& include, const Scope& scope, Elements& out)
{
    const std::string file = substitute(include.get("file"), scope);
    if (const Element* root = hold(Element::load(file, m_diagnostics)))
    {
        m_open.push_back({root, file});
        expandAll(root->children, innerScope(include, {root}, scope), out);
        m_open.pop_back();
    }
}

void MacroExpander::expandRepeat(const Element& repeat, const Scope& scope, Elements& out)
{
    Scope round = scope;
    for (const std::string& value : repeatValues(repeat, scope))
    {
        setParameter(round, '_' + repeat.get("var"), value);
        expandAll(repeat.children, innerScope(repeat, {}, round), out);
    }
}

std::vector<std::string> MacroExpander::repeatValues(const Element& repeat, const Scope& scope)
{
    if (const Attribute* list = repeat.find("in"))
    {
        const std::string text = substitute(list->value, scope);
        const std::vector words = split(text, ' ');
        return {words.begin(), words.end()};
    }

    const long long first = ValueReader("from", substitute(repeat.get("from"), scope), m_diagnostics).integer();
    const long long last = ValueReader("to", substitute(repeat.get("to"), scope), m_diagnostics).integer();
    if (last - first >= kMaxRepetitions)
        m_diagnostics.fail("a repeat has too many rounds");

    std::vector<std::string> values;
    for (long long value = first; value <= last && !m_diagnostics.hasFailed(); ++value)
        values.push_back(std::to_string(value));
    return values;
}

Element MacroExpander::expandStyled(const Element& element, const Scope& scope)
{
    const Styles styles = stylesOf(element, scope);
    Scope inner = innerScope(element, styles, scope);

    Element result;
    result.name = element.name;
    Places places;
    for (const Element* style : styles)
    {
        if (const Attribute* type = style->find("type"); type && m_styles.contains(element.name))
            result.name = type->value;
        copyProperties(*style, inner, /*isStyle*/ true, result, places);
    }
    copyProperties(element, inner, /*isStyle*/ false, result, places);

    Elements ownChildren;
    expandAll(element.children, inner, ownChildren);
    inner.slot = &ownChildren;
    for (const Element* style : styles)
    {
        m_open.push_back({style, "the style " + style->get("id"), /*isStyle*/ true});
        expandAll(style->children, inner, result.children);
        m_open.pop_back();
    }
    moveAll(ownChildren, result.children);
    return result;
}

// In the order they apply: bases before the styles that extend them.
MacroExpander::Styles MacroExpander::stylesOf(const Element& element, const Scope& scope)
{
    Styles styles;
    Styles chain;
    if (m_styles.contains(element.name))
        collectStyles(element.name, chain, styles);
    collectStyles(substitute(element.get("style"), scope), chain, styles);
    return styles;
}

// A style that is already among the styles came with its bases, so each is looked into once: styles that each
// extend the one before twice would otherwise be visited twice as often at each step.
void MacroExpander::collectStyles(std::string_view ids, Styles& chain, Styles& styles)
{
    for (const std::string_view id : split(ids, ' '))
    {
        const auto entry = m_styles.find(id);
        if (entry == m_styles.end())
            m_diagnostics.fail("there is no style " + std::string(id));
        else if (std::find(chain.begin(), chain.end(), entry->second) != chain.end())
            m_diagnostics.fail("the style " + std::string(id) + " extends itself");
        else if (chain.size() >= kMaxDepth)
            m_diagnostics.fail("styles extend one another deeper than " + std::to_string(kMaxDepth) + " levels");
        if (m_diagnostics.hasFailed())
            return;

        const Element* style = entry->second;
        if (std::find(styles.begin(), styles.end(), style) != styles.end())
            continue;
        chain.push_back(style);
        collectStyles(style->get("extends") + ' ' + style->get("style"), chain, styles);
        chain.pop_back();
        if (std::find(styles.begin(), styles.end(), style) == styles.end())
            styles.push_back(style);
    }
}

// The element's own parameters beat the defaults, which beat those from outside. A default may read the other two.
MacroExpander::Scope MacroExpander::innerScope(const Element& element, const Styles& defaults, const Scope& outer)
{
    Scope inner = outer;
    ++inner.depth;
    spend(kPieceBytes * (1 + outer.parameters.size()) + outer.parameterBytes);

    std::set<std::string_view> given;
    for (const Attribute& attribute : element.attributes)
    {
        if (!isParameter(attribute))
            continue;
        const std::string value = substitute(attribute.value, inner);
        if (cameToNothing(attribute, value))
            continue;
        setParameter(inner, attribute.name, value);
        given.insert(attribute.name);
    }

    for (const Element* source : defaults)
    {
        for (const Attribute& attribute : source->attributes)
        {
            if (isParameter(attribute) && !given.contains(attribute.name))
                setParameter(inner, attribute.name, substitute(attribute.value, inner));
        }
    }
    return inner;
}

bool MacroExpander::isWanted(const Element& element, const Scope& scope)
{
    const Attribute* condition = element.find("if");
    if (condition && !isTrue(substitute(condition->value, scope)))
        return false;
    return !isTrue(substitute(element.get("unless"), scope));
}

// As Element::set, but each name is found in `places` rather than among all the properties so far: many styles of
// many properties each would otherwise make the node's properties slower to add the more it has.
void MacroExpander::copyProperties(const Element& from, const Scope& scope, bool isStyle, Element& to, Places& places)
{
    for (const Attribute& attribute : from.attributes)
    {
        if (isParameter(attribute) || isDirective(attribute.name, isStyle))
            continue;
        std::string value = substitute(attribute.value, scope);
        if (cameToNothing(attribute, value) || !spend(kPieceBytes + attribute.name.size()))
            continue;
        if (const auto [place, isNew] = places.try_emplace(attribute.name, to.attributes.size()); isNew)
            to.attributes.push_back({attribute.name, std::move(value)});
        else
            to.attributes[place->second].value = std::move(value);
    }
}

std::string MacroExpander::substitute(std::string_view text, const Scope& scope)
{
    if (!spend(text.size()))
        return {};
    std::string result;
    for (std::size_t mark; (mark = text.find('$')) != text.npos;)
    {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        if (text.starts_with('$'))
        {
            result += '$';
            text.remove_prefix(1);
        }
        else if (const auto entry = scope.parameters.find('_' + std::string(takeParameterName(text)));
                 entry != scope.parameters.end() && spend(entry->second.size()))
        {
            result += entry->second;
        }
    }
    return result += text;
}

} // namespace engine
