/*
 * Chooses the controller for a building type. Constants in the source files of the special kinds
 * add creators and fallbacks to one shared registry as the program starts. CreateController tries
 * the type's own creator, then the fallbacks in order, then a plain controller.
 */
#include "city/controllers/CCityController.h"

#include <map>

namespace
{

struct Registry
{
    std::map<int, BuildControllerAutoRegister::Creator> creators;
    std::vector<BuildControllerAutoRegister::Fallback> fallbacks;
};

Registry& registry()
{
    // Made on first use, because a registering constant of another source file may be initialised
    // before anything here.
    static auto* instance = new Registry;
    return *instance;
}

} // namespace

BuildControllerAutoRegister::BuildControllerAutoRegister(int type, Creator creator)
{
    registry().creators.try_emplace(type, creator);
}

BuildControllerAutoRegister::BuildControllerAutoRegister(std::initializer_list<int> types, Creator creator)
{
    for (const int type : types)
        registry().creators.try_emplace(type, creator);
}

BuildControllerAutoRegister::BuildControllerAutoRegister(Fallback fallback)
{
    registry().fallbacks.push_back(fallback);
}

std::unique_ptr<CCityController> CCityController::CreateController(int type)
{
    if (const auto creator = registry().creators.find(type); creator != registry().creators.end())
        return creator->second();
    for (const auto fallback : registry().fallbacks)
    {
        if (std::unique_ptr<CCityController> controller = fallback(type))
            return controller;
    }
    return makeController<CCityController>();
}
