// What all table managers do alike: load on first use, and answer null or a default for what they lack.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// Where the one instance of a table is kept.
template <class Table>
Table*& loadedInstance()
{
    static Table* instance = nullptr;
    return instance;
}

// The one instance of a table, which the game never destroys. It is in place before `load` runs, so whatever the
// loader calls may already ask for it.
template <class Table>
Table* loadedOnce(void (Table::*load)())
{
    Table*& instance = loadedInstance<Table>();
    if (!instance)
    {
        instance = new Table();
        (instance->*load)();
    }
    return instance;
}

// Destroys the instance, so that the next `loadedOnce` reads the table again.
template <class Table>
void releaseLoaded()
{
    delete std::exchange(loadedInstance<Table>(), nullptr);
}

template <class Map>
const typename Map::mapped_type* findRecord(const Map& records, const typename Map::key_type& key)
{
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

// In a map of maps.
template <class Map>
auto findRecord(const Map& groups, int group, int key)
{
    const auto* records = findRecord(groups, group);
    return records ? findRecord(*records, key) : nullptr;
}

// The record of `key`, else that of the lowest key, else an empty one.
template <class Record>
const Record& recordOrLowest(const std::map<int, Record>& records, int key)
{
    static const Record empty{};
    if (const Record* record = findRecord(records, key))
        return *record;
    return records.empty() ? empty : records.begin()->second;
}

template <class Row>
const Row* rowAt(const std::vector<Row>& rows, std::ptrdiff_t index)
{
    return index >= 0 && index < std::ssize(rows) ? &rows[static_cast<size_t>(index)] : nullptr;
}

// The first row whose `field` is `value`.
template <class Row>
const Row* findRow(const std::vector<Row>& rows, int Row::*field, int value)
{
    for (const Row& row : rows)
    {
        if (row.*field == value)
            return &row;
    }
    return nullptr;
}

// Of rows in ascending order of `start`, the last that starts at or below `value`; the first when none does.
template <class Row>
const Row* findBracket(const std::vector<Row>& rows, int Row::*start, int value)
{
    for (size_t next = 1; next < rows.size(); ++next)
    {
        if (value < rows[next].*start)
            return &rows[next - 1];
    }
    return rows.empty() ? nullptr : &rows.back();
}

inline int valueOrZero(const int* value)
{
    return value ? *value : 0;
}

template <class Record>
int fieldOrZero(const Record* record, int Record::*field)
{
    return record ? record->*field : 0;
}
