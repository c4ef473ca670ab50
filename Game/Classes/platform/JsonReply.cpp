/*
 * Parses a reply once, keeps the root only if it is an object, and answers each typed question by
 * walking a path with _find(). Every getter checks the type before it converts, because the JSON
 * library throws on a conversion that it cannot make.
 */
#include "platform/JsonReply.h"

#include "core/JsonText.h"

#include <json/json.h>

JsonReply::JsonReply(const std::string& text, const char* name) : m_root(std::make_unique<Json::Value>())
{
    const bool parsed = parseJsonReply(text, *m_root, name);
    m_null = parsed && m_root->isNull();
    if (!parsed || !m_root->isObject())
        m_root.reset();
}

JsonReply::~JsonReply() = default;

std::optional<std::string> JsonReply::text(Path path) const
{
    const Json::Value* value = _find(path);
    if (!value || !(value->isNull() || value->isString()))
        return std::nullopt;
    return value->asString();
}

std::optional<std::string> JsonReply::scalarText(Path path) const
{
    const Json::Value* value = _find(path);
    if (!value || value->isArray() || value->isObject())
        return std::nullopt;
    return value->asString();
}

std::optional<int> JsonReply::integer(Path path) const
{
    const Json::Value* value = _find(path);
    // isInt() also checks the range: 3000000000 gives nothing instead of making asInt() throw.
    if (!value || !(value->isNull() || value->isInt()))
        return std::nullopt;
    return value->asInt();
}

const Json::Value* JsonReply::_find(Path path) const
{
    const Json::Value* value = m_root.get();
    for (const char* name : path)
    {
        // Null is let through because an absent name yields a null value: for {"a", "b"} without
        // "a", both steps give null and the member reads as empty. If "a" is a string, the walk
        // stops here, since looking up a name in it would fail.
        if (!value || !(value->isNull() || value->isObject()))
            return nullptr;
        value = &(*value)[name];
    }
    return value;
}
