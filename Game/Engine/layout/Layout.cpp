#include "Engine/layout/Layout.h"

#include "Engine/io/Files.h"
#include "Engine/layout/parsing/Element.h"
#include "Engine/layout/parsing/LayoutParser.h"
#include "Engine/layout/parsing/MacroExpander.h"

#include <unordered_map>

namespace engine
{

namespace
{
std::unordered_map<std::string, std::shared_ptr<const Layout>>& parsedLayouts()
{
    static auto* layouts = new std::unordered_map<std::string, std::shared_ptr<const Layout>>;
    return *layouts;
}
} // namespace

void Layout::forgetAll()
{
    parsedLayouts().clear();
    Element::forgetAll();
}

std::shared_ptr<const Layout> Layout::load(const std::string& path)
{
    auto& cache = parsedLayouts();
    const std::string key = Files::fullPath(path);
    if (const auto entry = cache.find(key); entry != cache.end())
        return entry->second;

    Diagnostics diagnostics(path);
    Layout layout = parseLayout(MacroExpander(diagnostics).expandFile(path), diagnostics);
    if (diagnostics.hasFailed())
        return nullptr;
    return cache[key] = std::make_shared<const Layout>(std::move(layout));
}

} // namespace engine
