// Turns a feature's state into JSON and back with one list of its fields, so that saving and loading cannot drift
// apart:
//     void keep(Archive& archive) override { archive("buildings", m_buildings)("lastIndex", m_lastIndex); }
// A struct takes part through a free function `void keep(Archive&, Building&)` beside it. Reading never throws: a
// field that is absent keeps its value, and one of the wrong shape leaves it too and marks the whole reading failed.
#pragma once

#include <json/value.h>

#include <array>
#include <concepts>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin
{
class Archive;

template <class T>
concept Keepable = requires(Archive& archive, T& value)
{
    keep(archive, value);
};

class Archive
{
public:
    // Makes `target` an object that holds the fields.
    static Archive writing(Json::Value& target) { return Archive(&target, nullptr, nullptr); }
    // `isIntact` turns false at the first field of the wrong shape, or at a rejection, whose reason goes to `reason`.
    static Archive reading(const Json::Value& source, bool& isIntact, std::string* reason = nullptr)
    {
        return Archive(nullptr, &source, &isIntact, reason);
    }

    bool isReading() const { return m_source != nullptr; }
    // While reading: fails it for a value of the right shape that the game cannot use, such as a level that its
    // table lacks. The first reason is kept.
    void reject(const std::string& reason)
    {
        *m_isIntact = false;
        if (m_reason && m_reason->empty())
            *m_reason = reason;
    }

    template <class T>
    Archive& operator()(const char* name, T& value)
    {
        if (m_target)
            (*m_target)[name] = out(value);
        else if (m_source->isObject() && m_source->isMember(name))
            *m_isIntact = in((*m_source)[name], value) && *m_isIntact;
        else if (!m_source->isObject())
            *m_isIntact = false;
        return *this;
    }

private:
    Archive(Json::Value* target, const Json::Value* source, bool* isIntact, std::string* reason = nullptr)
        : m_target(target), m_source(source), m_isIntact(isIntact), m_reason(reason)
    {
        if (m_target)
            *m_target = Json::Value(Json::objectValue);
    }

    static Json::Value out(bool value) { return value; }
    static bool in(const Json::Value& json, bool& value) { return json.isBool() && ((value = json.asBool()), true); }

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static Json::Value out(T value) { return static_cast<Json::Int64>(value); }
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    static bool in(const Json::Value& json, T& value)
    {
        if (!json.isInt64())
            return false;
        value = static_cast<T>(json.asInt64());
        return true;
    }

    static Json::Value out(const std::string& value) { return value; }
    static bool in(const Json::Value& json, std::string& value)
    {
        return json.isString() && ((value = json.asString()), true);
    }

    template <Keepable T>
    static Json::Value out(const T& value)
    {
        Json::Value json;
        Archive fields = writing(json);
        keep(fields, const_cast<T&>(value)); // Writing reads it only.
        return json;
    }
    template <Keepable T>
    static bool in(const Json::Value& json, T& value)
    {
        bool isIntact = json.isObject();
        Archive fields = reading(json, isIntact);
        if (isIntact)
            keep(fields, value);
        return isIntact;
    }

    template <class T>
    static Json::Value out(const std::optional<T>& value)
    {
        return value ? out(*value) : Json::Value();
    }
    template <class T>
    static bool in(const Json::Value& json, std::optional<T>& value)
    {
        if (json.isNull())
            return (value.reset(), true);
        T held{};
        return in(json, held) && ((value = std::move(held)), true);
    }

    template <class A, class B>
    static Json::Value out(const std::pair<A, B>& value)
    {
        Json::Value json(Json::arrayValue);
        json.append(out(value.first));
        json.append(out(value.second));
        return json;
    }
    template <class A, class B>
    static bool in(const Json::Value& json, std::pair<A, B>& value)
    {
        return json.isArray() && json.size() == 2 && in(json[0], value.first) && in(json[1], value.second);
    }

    // Lists, sets, maps (as lists of pairs) and arrays.
    template <class Range>
    static Json::Value outAll(const Range& range)
    {
        Json::Value json(Json::arrayValue);
        for (const auto& element : range)
            json.append(out(element));
        return json;
    }
    template <class Element, class Add>
    static bool inAll(const Json::Value& json, Add add)
    {
        if (!json.isArray())
            return false;
        for (const Json::Value& entry : json)
        {
            Element element{};
            if (!in(entry, element))
                return false;
            add(std::move(element));
        }
        return true;
    }

    template <class T>
    static Json::Value out(const std::vector<T>& value)
    {
        return outAll(value);
    }
    template <class T>
    static bool in(const Json::Value& json, std::vector<T>& value)
    {
        std::vector<T> read;
        return inAll<T>(json, [&](T element) { read.push_back(std::move(element)); }) &&
               ((value = std::move(read)), true);
    }

    template <class T>
    static Json::Value out(const std::deque<T>& value)
    {
        return outAll(value);
    }
    template <class T>
    static bool in(const Json::Value& json, std::deque<T>& value)
    {
        std::deque<T> read;
        return inAll<T>(json, [&](T element) { read.push_back(std::move(element)); }) &&
               ((value = std::move(read)), true);
    }

    template <class T>
    static Json::Value out(const std::set<T>& value)
    {
        return outAll(value);
    }
    template <class T>
    static bool in(const Json::Value& json, std::set<T>& value)
    {
        std::set<T> read;
        return inAll<T>(json, [&](T element) { read.insert(std::move(element)); }) && ((value = std::move(read)), true);
    }

    template <class K, class V>
    static Json::Value out(const std::map<K, V>& value)
    {
        return outAll(value);
    }
    template <class K, class V>
    static bool in(const Json::Value& json, std::map<K, V>& value)
    {
        std::map<K, V> read;
        return inAll<std::pair<K, V>>(json, [&](std::pair<K, V> entry) { read.insert(std::move(entry)); }) &&
               ((value = std::move(read)), true);
    }

    template <class T, size_t N>
    static Json::Value out(const std::array<T, N>& value)
    {
        return outAll(value);
    }
    template <class T, size_t N>
    static bool in(const Json::Value& json, std::array<T, N>& value)
    {
        std::vector<T> read;
        if (!in(json, read) || read.size() != N)
            return false;
        std::move(read.begin(), read.end(), value.begin());
        return true;
    }

    Json::Value* m_target;
    const Json::Value* m_source;
    bool* m_isIntact;
    std::string* m_reason;
};
} // namespace standin
