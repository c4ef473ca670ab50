// A registry of shared instances that classes join by name when the library loads. In the class's source file:
//     const SSAutoObject<std::string, ITutorialFunction>::Registration<TutFunc_Delay> registration("Delay");
#pragma once

#include <map>

template <class Key, class Base>
class SSAutoObject
{
public:
    // The instance lives until the process ends.
    template <class Object>
    struct Registration
    {
        explicit Registration(const Key& key) { GetRegisterMap()[key] = new Object(); }
    };

    static std::map<Key, Base*>& GetRegisterMap()
    {
        static auto* s_map = new std::map<Key, Base*>();
        return *s_map;
    }

    // Null for an unknown key.
    static Base* find(const Key& key)
    {
        const auto found = GetRegisterMap().find(key);
        return found != GetRegisterMap().end() ? found->second : nullptr;
    }
};
