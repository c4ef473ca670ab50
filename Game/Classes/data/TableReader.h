// Reads the game tables, so that a loader is little more than the list of its attributes. A TableFile owns a parsed
// file; a TableRow is a view of one of its elements.
#pragma once

#include "core/SSString.h"
#include "data/TableTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TiXmlAttribute;
class TiXmlDocument;
class TiXmlElement;

// A row that is not there tests false, and has no attributes and no children.
class TableRow
{
public:
    explicit TableRow(const TiXmlElement* element = nullptr) : m_element(element) {}

    explicit operator bool() const { return m_element != nullptr; }
    std::string_view name() const;

    // The first child, or all children, of that name; of any name when it is null.
    TableRow child(const char* name = nullptr) const;
    std::vector<TableRow> children(const char* name = nullptr) const;
    // The first child of that name and all that follow it, whatever their names.
    std::vector<TableRow> childrenFrom(const char* name) const;
    // The children whose attribute `key` is an integer, each with that integer.
    std::vector<std::pair<int, TableRow>> childrenByKey(const char* key, const char* name = nullptr) const;

    bool has(const char* attribute) const { return _find(attribute) != nullptr; }
    // The texts of all attributes, in the order of the file.
    std::vector<std::string> attributeValues() const;

    // The plain reading: an absent attribute gives `absent` or nothing, and a text that is no number gives 0.
    int integer(const char* attribute, int absent = 0) const;
    double real(const char* attribute, double absent = 0) const;
    float single(const char* attribute, float absent = 0) const { return static_cast<float>(real(attribute, absent)); }
    std::string text(const char* attribute) const;
    // The plain reading of an attribute that is present; `field` keeps its value otherwise.
    void overwrite(const char* attribute, int& field) const { field = integer(attribute, field); }

    // "1,2,3"
    std::vector<int> integers(const char* attribute, char separator = ',') const;
    std::vector<float> singles(const char* attribute) const;
    // "1,2;3,4": the entries that have exactly, or at least, `count` numbers.
    std::vector<std::vector<int>> entriesOf(const char* attribute, size_t count) const;
    std::vector<std::vector<int>> entriesOfAtLeast(const char* attribute, size_t count) const;
    // "1=first,5=second"
    std::vector<std::pair<int, std::string>> keyedTexts(const char* attribute) const;

    // The query reading: `field` keeps its value, and the result is false, when the attribute is absent, is no number
    // or has too few numbers.
    bool read(const char* attribute, int& field) const;
    bool read(const char* attribute, float& field) const;
    bool read(const char* attribute, std::string& field) const;
    bool read(const char* attribute, NumberValue& field) const;
    bool read(const char* attribute, RewardTriple& field) const;
    bool readExactly(const char* attribute, NumberValue& field) const;
    bool readPositive(const char* attribute, bool& field) const;
    bool readPath(const char* attribute, const std::string& folder, std::string& field) const;

    // These add to `list`; entries with too few numbers are dropped.
    void append(const char* attribute, std::vector<int>& list, char separator = ',') const;
    void append(const char* attribute, std::vector<NumberValue>& list) const;
    void append(const char* attribute, std::vector<RewardTriple>& list) const;
    // Also drops the entries with too many.
    void appendExactly(const char* attribute, std::vector<NumberValue>& list) const;

private:
    const char* _find(const char* attribute) const;

    const TiXmlElement* m_element;
    // Where the next search begins: after the attribute found last.
    mutable const TiXmlAttribute* m_next = nullptr;
};

class TableFile
{
public:
    // A file that cannot be read shows a message box under `boxTitle`, if there is one, and has no root.
    explicit TableFile(const char* path, const char* boxTitle = nullptr);
    ~TableFile();

    TableRow root() const;
    // False also for a file that was read but is cut short or not well formed, of which root() holds what was read.
    bool isWellFormed() const;

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

// The children that have the integer attribute `key`; a message box complains of each of the others.
std::vector<std::pair<int, TableRow>> childrenWithRequiredKey(const TableRow& parent, const char* key);
