// Turns a feature's state into JSON and back with one list of its fields, so that saving and loading cannot drift
// apart:
//     void keep(Archive& archive) override { archive("buildings", m_buildings)("lastIndex", m_lastIndex); }
// A struct takes part through a free function `void keep(Archive&, Building&)` beside it. Reading never throws: a
// field that is absent keeps its value, and one of the wrong shape, or a number that the field cannot hold, leaves it
// too and marks the whole reading failed.
// The text of a whole state is written straight from its fields, as cheaply as they can be listed: the stand-in makes
// it after every request to see what changed, however large the account has grown.
#pragma once

#include <json/value.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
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

    struct Text
    {
        std::string bytes;
        // As a reader counts them before it builds any: one, and one more for each ',', '[' and '{' outside texts.
        size_t values = 1;
    };

    // The JSON text of a value, with the fields of each object in the order that keep() lists them. It reads back as
    // the JSON of writing() does, and it keeps the bytes of a text as they are, whether whole UTF-8 or not.
    // A text of about the expected size is made without growing it again and again.
    template <class T>
    static Text countedTextOf(const T& value, size_t expectedSize = 0)
    {
        Text text;
        text.bytes.reserve(expectedSize + expectedSize / 8);
        write(text, value);
        return text;
    }
    template <class T>
    static std::string textOf(const T& value, size_t expectedSize = 0)
    {
        return countedTextOf(value, expectedSize).bytes;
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
        if (m_text)
        {
            // Names are the code's own, and need no escapes.
            ++m_text->values;
            m_text->bytes.append(std::exchange(m_isFirstField, false) ? "{\"" : ",\"").append(name).append("\":");
            write(*m_text, value);
        }
        else if (m_target)
            (*m_target)[name] = out(value);
        else if (m_source->isObject() && m_source->isMember(name))
        {
            m_field = name;
            *m_isIntact = in((*m_source)[name], value) && *m_isIntact;
        }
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
    bool in(const Json::Value& json, bool& value) { return json.isBool() && ((value = json.asBool()), true); }

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static Json::Value out(T value) { return static_cast<Json::Int64>(value); }
    // A number that its field cannot hold is damage, as a field of the wrong shape is: cut to fit, a level of 2^32 + 2
    // would come back as 2 and be saved so.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    bool in(const Json::Value& json, T& value)
    {
        using Held =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!json.isInt64())
            return false;
        const Json::Int64 number = json.asInt64();
        if (!fits<Held>(number))
        {
            reject("the number " + std::to_string(number) + " does not fit its field \"" + m_field + "\"");
            return false;
        }
        value = static_cast<T>(number);
        return true;
    }
    template <class Held>
    static bool fits(Json::Int64 number)
    {
        if constexpr (std::is_signed_v<Held>)
            return number >= std::numeric_limits<Held>::min() && number <= std::numeric_limits<Held>::max();
        else
            return number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<Held>::max();
    }

    static Json::Value out(const std::string& value) { return value; }
    bool in(const Json::Value& json, std::string& value)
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
    bool in(const Json::Value& json, T& value)
    {
        bool isIntact = json.isObject();
        Archive fields = reading(json, isIntact, m_reason);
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
    bool in(const Json::Value& json, std::optional<T>& value)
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
    bool in(const Json::Value& json, std::pair<A, B>& value)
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
    bool inAll(const Json::Value& json, Add add)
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
    bool in(const Json::Value& json, std::vector<T>& value)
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
    bool in(const Json::Value& json, std::deque<T>& value)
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
    bool in(const Json::Value& json, std::set<T>& value)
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
    bool in(const Json::Value& json, std::map<K, V>& value)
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
    bool in(const Json::Value& json, std::array<T, N>& value)
    {
        std::vector<T> read;
        if (!in(json, read) || read.size() != N)
            return false;
        std::move(read.begin(), read.end(), value.begin());
        return true;
    }

    // The text of each kind of value, as out() gives its JSON.
    static void write(Text& text, bool value) { text.bytes += value ? "true" : "false"; }
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static void write(Text& text, T value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<Json::Int64>(value)).ptr;
        text.bytes.append(digits, end);
    }
    static void write(Text& text, std::string_view value)
    {
        constexpr char kHex[] = "0123456789abcdef";
        const auto isPlain = [](char character) {
            return static_cast<unsigned char>(character) >= 0x20 && character != '"' && character != '\\';
        };
        text.bytes.push_back('"');
        for (auto plainEnd = value.begin(); plainEnd != value.end();)
        {
            const auto start = plainEnd;
            plainEnd = std::find_if_not(start, value.end(), isPlain);
            text.bytes.append(start, plainEnd);
            if (plainEnd == value.end())
                break;
            const auto byte = static_cast<unsigned char>(*plainEnd++);
            if (byte >= 0x20)
                text.bytes.append({'\\', static_cast<char>(byte)});
            else
                text.bytes.append({'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xf]});
        }
        text.bytes.push_back('"');
    }
    static void write(Text& text, const std::string& value) { write(text, std::string_view(value)); }
    template <Keepable T>
    static void write(Text& text, const T& value)
    {
        Archive fields(nullptr, nullptr, nullptr);
        fields.m_text = &text;
        keep(fields, const_cast<T&>(value)); // Writing reads it only.
        text.values += fields.m_isFirstField;
        text.bytes += fields.m_isFirstField ? "{}" : "}";
    }
    template <class T>
    static void write(Text& text, const std::optional<T>& value)
    {
        if (value)
            write(text, *value);
        else
            text.bytes += "null";
    }
    template <class A, class B>
    static void write(Text& text, const std::pair<A, B>& value)
    {
        text.values += 2;
        text.bytes.push_back('[');
        write(text, value.first);
        text.bytes.push_back(',');
        write(text, value.second);
        text.bytes.push_back(']');
    }
    // Lists, sets, maps (as lists of pairs) and arrays.
    template <class Range>
    requires requires(const Range& range)
    {
        range.begin();
        range.end();
    }
    static void write(Text& text, const Range& range)
    {
        ++text.values;
        text.bytes.push_back('[');
        bool isFirst = true;
        for (const auto& element : range)
        {
            if (!std::exchange(isFirst, false))
            {
                ++text.values;
                text.bytes.push_back(',');
            }
            write(text, element);
        }
        text.bytes.push_back(']');
    }

    Json::Value* m_target;
    const Json::Value* m_source;
    bool* m_isIntact;
    std::string* m_reason;
    Text* m_text = nullptr;
    const char* m_field = ""; // The one being read.
    bool m_isFirstField = true;
};
} // namespace standin
