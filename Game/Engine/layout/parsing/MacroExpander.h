// The first step of parsing a layout: resolves parameters, conditions, repetitions, styles and includes, and leaves
// plain elements that say everything themselves.
#pragma once

#include "Engine/layout/parsing/Diagnostics.h"
#include "Engine/layout/parsing/Element.h"

#include <map>
#include <memory>
#include <utility>

namespace engine
{

class MacroExpander
{
public:
    explicit MacroExpander(Diagnostics& diagnostics) : m_diagnostics(diagnostics) {}

    // What stands under the file's root element, with the shared styles in force.
    std::vector<Element> expandFile(const std::string& path);

private:
    using Elements = std::vector<Element>;
    using Styles = std::vector<const Element*>;

    struct Scope
    {
        // By their names in the file, with the leading underscore.
        std::map<std::string, std::string, std::less<>> parameters;
        // Of the names and values of the parameters, which each copy of the scope copies.
        std::size_t parameterBytes = 0;
        // Inside a style: the children of the node that uses it, until a <slot/> takes them.
        Elements* slot = nullptr;
        int depth = 0;
    };

    // Keeps the file's elements for as long as the expansion, which points into them, whatever the files read since.
    const Element* hold(std::shared_ptr<const Element> root);
    void expandAll(const Elements& elements, const Scope& scope, Elements& out);
    void expand(const Element& element, const Scope& scope, Elements& out);
    void expandInclude(const Element& include, const Scope& scope, Elements& out);
    void expandRepeat(const Element& repeat, const Scope& scope, Elements& out);
    Element expandStyled(const Element& element, const Scope& scope);

    Styles stylesOf(const Element& element, const Scope& scope);
    void collectStyles(std::string_view ids, Styles& chain, Styles& styles);
    std::vector<std::string> repeatValues(const Element& repeat, const Scope& scope);

    Scope innerScope(const Element& element, const Styles& defaults, const Scope& outer);
    bool isWanted(const Element& element, const Scope& scope);
    // Where each property of the element being made stands among its attributes.
    using Places = std::map<std::string, std::size_t, std::less<>>;
    void copyProperties(const Element& from, const Scope& scope, bool isStyle, Element& to, Places& places);
    std::string substitute(std::string_view text, const Scope& scope);

    // Counts what the expansion makes, roughly in bytes; false, and the layout fails, once that is far more than any
    // real layout makes.
    bool spend(std::size_t bytes);
    // Why the expansion went deeper than a layout may nest.
    std::string tooDeep() const;

    Diagnostics& m_diagnostics;
    std::vector<std::shared_ptr<const Element>> m_held;
    std::map<std::string, const Element*, std::less<>> m_styles;
    // The files being included, and the styles whose children are being expanded, from the outermost on.
    struct Open
    {
        const Element* element;
        // The file's path, or "the style" and its id.
        std::string name;
        bool isStyle = false;
    };
    std::vector<Open> m_open;
    std::size_t m_spent = 0;
};

} // namespace engine
