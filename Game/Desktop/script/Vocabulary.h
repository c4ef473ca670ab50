// The phrases that scripts are made of. A file under commands/ adds its family by defining constants:
//
//     const ScriptCommand kShot("shot", takeShot);        // shot FILE
//     const ScriptCondition kText("text", hasText);       // expect text ..., wait text ..., expect not text ...
//     const ScriptTarget kCell("cell", findCell);         // tap cell ..., hold cell ..., drag cell ... to ...
//
// A phrase may have several words, and the longest that fits wins. Document each in docs/scripts.md.
#pragma once

#include "Desktop/script/Arguments.h"
#include "Engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>

namespace desktop
{
class Script;

// Whether a condition holds, and what was seen: that goes into the message of a failed line.
struct Finding
{
    bool holds = false;
    std::string seen = {};
};

// Where on the screen something is, in design points; or why it cannot be touched yet.
struct Spot
{
    std::optional<engine::Point> point;
    std::string obstacle = {};
    // Where a target that moves on its own, as the arrow's bobbing tip does, rests: it stands still when this does.
    std::optional<engine::Point> rest = {};
};

template <typename Result>
class Phrase
{
public:
    using Handler = Result (*)(Script& script, Arguments& arguments);

    Phrase(const char* phrase, Handler handler) { handlers().emplace(phrase, handler); }

    // Takes the longest known phrase from the front of the arguments; null when they start with none.
    static Handler take(Arguments& arguments)
    {
        for (const auto& [phrase, handler] : handlers())
        {
            if (arguments.take(phrase))
                return handler;
        }
        return nullptr;
    }

private:
    // In descending order, a phrase comes before those that it starts with.
    using Handlers = std::map<std::string, Handler, std::greater<>>;

    static Handlers& handlers()
    {
        static Handlers instance;
        return instance;
    }
};

using ScriptCommand = Phrase<void>;
// Conditions and targets are asked again every frame while a line waits: they only look, and take all their arguments.
using ScriptCondition = Phrase<Finding>;
using ScriptTarget = Phrase<Spot>;
} // namespace desktop
