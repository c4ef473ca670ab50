// The named colours and reusable shapes of the sample art. Expands a drawing that uses them into plain SVG.
#pragma once

#include "Source.h"

#include <map>

class Kit
{
public:
    // Takes in the <palette>, <shape> and <defs> children of an art file's root, which must outlive the kit.
    void learn(const TiXmlElement& root);

    // The root's pictures, also those that its shapes bring, each with plain SVG as its children.
    std::vector<TiXmlElement> expandPictures(const TiXmlElement& root) const;
    void appendDefinitions(TiXmlElement& svg) const;

private:
    using Values = std::map<std::string, std::string>;

    void _expand(const TiXmlElement& element, const Values& values, TiXmlElement& svg, int depth) const;
    void _expandShape(const TiXmlElement& shape, const TiXmlElement& use, TiXmlElement& svg, int depth) const;

    Values m_palette;
    std::map<std::string, const TiXmlElement*> m_shapes;
    std::vector<const TiXmlElement*> m_definitions;
};
