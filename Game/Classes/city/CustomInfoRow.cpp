/*
 * Keeps the fill functions in one shared map, under handles that count up from 1 and aren't
 * reused. row() writes the handle as text beside a mark, by which fill() recognises the row and
 * finds its function again.
 */
#include "city/CustomInfoRow.h"

#include <map>

namespace
{
constexpr const char* kCustomMark = "[custom]";

std::map<int, CustomInfoRow::Fill>& fillsByHandle()
{
    // Never destroyed, so an object of static lifetime can still erase its entry at exit.
    static auto* const fills = new std::map<int, CustomInfoRow::Fill>;
    return *fills;
}

int nextHandle()
{
    static int lastHandle = 0;
    return ++lastHandle;
}
} // namespace

CustomInfoRow::CustomInfoRow(Fill fill) : m_handle(nextHandle())
{
    fillsByHandle()[m_handle] = std::move(fill);
}

CustomInfoRow::~CustomInfoRow()
{
    fillsByHandle().erase(m_handle);
}

CustomInfoRow::Row CustomInfoRow::row() const
{
    return {SSString::fromInteger(m_handle), kCustomMark};
}

bool CustomInfoRow::fill(const Row& row, LabelBMFontPair& name, LabelBMFontPair& value)
{
    if (row.second != kCustomMark)
        return false;
    if (const auto found = fillsByHandle().find(row.first.toInteger()); found != fillsByHandle().end())
        found->second(name, value);
    return true;
}
