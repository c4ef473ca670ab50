// A registry of shared instances that classes join by name, from a static object of their source file or in a call:
//     const SSAutoObject<std::string, ITutorialFunction>::Registration<TutFunc_Delay> registration("Delay");
// A static archive drops such objects unless something else of their file is used.
#pragma once

#include <map>
#include <vector>

template <class Key, class Base>
class SSAutoObject
{
public:
    // The instance lives until the process ends, also when a later one takes its name: it may still be at work.
    template <class Object>
    struct Registration
    {
        explicit Registration(const Key& key)
        {
            Base*& entry = GetRegisterMap()[key];
            if (entry)
                replaced().push_back(entry);
            entry = new Object();
        }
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

private:
    static std::vector<Base*>& replaced()
    {
        static auto* s_replaced = new std::vector<Base*>();
        return *s_replaced;
    }
};
