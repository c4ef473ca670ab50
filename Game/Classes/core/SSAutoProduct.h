// A factory that classes join by key when the library loads. In the class's source file:
//     const SSAutoProduct<int, CToy>::Registration<CWall> registration(kWallClassId);
#pragma once

#include <map>

template <class Key, class Base>
class SSAutoProduct
{
public:
    using Creator = Base* (*)();

    template <class Product>
    struct Registration
    {
        explicit Registration(const Key& key)
        {
            GetRegisterMap()[key] = []() -> Base* { return new Product(); };
        }
    };

    static std::map<Key, Creator>& GetRegisterMap()
    {
        static auto* s_factory = new std::map<Key, Creator>();
        return *s_factory;
    }

    // A new object that the caller owns, or null for an unknown key.
    [[nodiscard]] static Base* create(const Key& key)
    {
        const auto found = GetRegisterMap().find(key);
        return found != GetRegisterMap().end() ? found->second() : nullptr;
    }
};
