/*
 * Turns the attributes of XML elements into numbers, texts, lists and small records. TableFile
 * loads a document and hands out its root row; rows hand out child rows, and they point into that
 * document, so they must not be used after it is gone. Lookups by name go through _find, and lists
 * are then cut up by SSString::splitTo. A row without an element answers empty rows, empty lists
 * or defaults, so lookups can be chained without checks. The read methods tell by their result
 * whether a value was there, and otherwise leave the field as it was.
 */
#include "data/TableReader.h"

#include "Engine/base/Log.h"
#include "Engine/io/MessageBox.h"
#include "core/Tinyxml_loader.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

namespace
{
// Each piece in turn, so that a long list holds one piece at a time: the pieces of a list of four million numbers,
// all held at once, took 645 MB, kept afterwards by the pool of texts, and 22 s to make.
void forEachPiece(const char* value, char separator, const std::function<void(const SSString&)>& onPiece)
{
    if (value)
        SSString(value).splitTo(onPiece, separator);
}

std::optional<int> leadingInteger(const char* text)
{
    if (!text)
        return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // No digits at the start means no value, not 0; "12px" gives 12.
    return end == text ? std::nullopt : std::optional(static_cast<int>(value));
}

// Not strtod: the decimal point must not depend on the player's locale.
std::optional<double> leadingReal(const char* text)
{
    if (!text)
        return std::nullopt;
    // from_chars takes neither leading blanks nor a plus sign, so both are skipped first. A number
    // out of range gives no value.
    text += std::strspn(text, " \t\r\n+");
    double value = 0;
    const auto result = std::from_chars(text, text + std::strlen(text), value);
    return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

std::vector<TableRow> siblingsFrom(const TiXmlElement* element, const char* name)
{
    std::vector<TableRow> rows;
    for (; element; element = name ? element->NextSiblingElement(name) : element->NextSiblingElement())
        rows.emplace_back(element);
    return rows;
}
} // namespace

std::string_view TableRow::name() const
{
    return m_element ? m_element->Value() : "";
}

TableRow TableRow::child(const char* name) const
{
    if (!m_element)
        return TableRow();
    return TableRow(name ? m_element->FirstChildElement(name) : m_element->FirstChildElement());
}

std::vector<TableRow> TableRow::children(const char* name) const
{
    return siblingsFrom(child(name).m_element, name);
}

// Starts at the first child called `name` and takes what follows under whatever name: from a, b,
// c, b it gives b, c, b for "b", where children gives b, b.
std::vector<TableRow> TableRow::childrenFrom(const char* name) const
{
    return siblingsFrom(child(name).m_element, nullptr);
}

std::vector<std::pair<int, TableRow>> TableRow::childrenByKey(const char* key, const char* name) const
{
    std::vector<std::pair<int, TableRow>> rows;
    for (const TableRow& row : children(name))
    {
        // Rows whose key is missing or no number drop out; rows with equal keys all stay, in the
        // file's order.
        if (int value = 0; row.read(key, value))
            rows.emplace_back(value, row);
    }
    return rows;
}

std::vector<std::string> TableRow::attributeValues() const
{
    std::vector<std::string> values;
    for (const TiXmlAttribute* each = m_element ? m_element->FirstAttribute() : nullptr; each; each = each->Next())
        values.emplace_back(each->Value());
    return values;
}

int TableRow::integer(const char* attribute, int absent) const
{
    const char* value = _find(attribute);
    // `absent` stands in for a missing attribute only; one that is there but holds no number gives
    // 0.
    return value ? leadingInteger(value).value_or(0) : absent;
}

double TableRow::real(const char* attribute, double absent) const
{
    const char* value = _find(attribute);
    return value ? leadingReal(value).value_or(0) : absent;
}

std::string TableRow::text(const char* attribute) const
{
    const char* value = _find(attribute);
    return value ? value : "";
}

std::vector<int> TableRow::integers(const char* attribute, char separator) const
{
    std::vector<int> numbers;
    append(attribute, numbers, separator);
    return numbers;
}

std::vector<float> TableRow::singles(const char* attribute) const
{
    std::vector<float> numbers;
    forEachPiece(_find(attribute), ',',
                 [&numbers](const SSString& piece) { numbers.push_back(static_cast<float>(piece.toFloat())); });
    return numbers;
}

std::vector<std::vector<int>> TableRow::entriesOf(const char* attribute, size_t count) const
{
    std::vector<std::vector<int>> entries = entriesOfAtLeast(attribute, count);
    // From "1,2;3;4,5,6" a count of 2 leaves only {1, 2}, as the longer entry is dropped here and
    // the shorter one before.
    std::erase_if(entries, [count](const std::vector<int>& entry) { return entry.size() > count; });
    return entries;
}

std::vector<std::vector<int>> TableRow::entriesOfAtLeast(const char* attribute, size_t count) const
{
    std::vector<std::vector<int>> entries;
    forEachPiece(_find(attribute), ';', [&entries, count](const SSString& piece) {
        std::vector<int> entry;
        piece.splitTo(entry, ',');
        if (entry.size() >= count)
            entries.push_back(std::move(entry));
    });
    return entries;
}

std::vector<std::pair<int, std::string>> TableRow::keyedTexts(const char* attribute) const
{
    std::vector<std::pair<int, std::string>> texts;
    forEachPiece(_find(attribute), ',', [&texts](const SSString& piece) {
        // Only the key and the text up to the next "=" are made: split whole, a piece of millions of "x=" took 54 s.
        const std::string_view whole = piece.view();
        // "3=a=b,7,4=c" gives (3, "a") and (4, "c"): a piece without "=" is passed over.
        const size_t equals = whole.find('=');
        if (equals == std::string_view::npos)
            return;
        const std::string_view text = whole.substr(equals + 1);
        texts.emplace_back(SSString(whole.substr(0, equals)).toInteger(), std::string(text.substr(0, text.find('='))));
    });
    return texts;
}

bool TableRow::read(const char* attribute, int& field) const
{
    const std::optional<int> value = leadingInteger(_find(attribute));
    field = value.value_or(field);
    return value.has_value();
}

bool TableRow::read(const char* attribute, float& field) const
{
    const std::optional<double> value = leadingReal(_find(attribute));
    field = static_cast<float>(value.value_or(field));
    return value.has_value();
}

bool TableRow::read(const char* attribute, std::string& field) const
{
    return readPath(attribute, "", field);
}

bool TableRow::read(const char* attribute, NumberValue& field) const
{
    const std::vector<int> numbers = integers(attribute);
    // Too few numbers leave the field as it was, and surplus ones are ignored: "1,2,3" gives {1,
    // 2}. A piece that is no number counts as 0.
    if (numbers.size() < 2)
        return false;
    field = {numbers[0], numbers[1]};
    return true;
}

bool TableRow::read(const char* attribute, RewardTriple& field) const
{
    const std::vector<int> numbers = integers(attribute);
    if (numbers.size() < 3)
        return false;
    field = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool TableRow::readExactly(const char* attribute, NumberValue& field) const
{
    // Rejects "1,2,3", which read would take. The attribute is looked up twice, and the second
    // search comes back to it by going round the row.
    return integers(attribute).size() == 2 && read(attribute, field);
}

bool TableRow::readPositive(const char* attribute, bool& field) const
{
    const std::optional<int> value = leadingInteger(_find(attribute));
    // The result says that a number was there, not that it was positive: "0" sets the field to
    // false and returns true.
    if (value)
        field = *value > 0;
    return value.has_value();
}

bool TableRow::readPath(const char* attribute, const std::string& folder, std::string& field) const
{
    const char* value = _find(attribute);
    // An empty value still counts as present and yields the bare folder.
    if (value)
        field = folder + value;
    return value != nullptr;
}

void TableRow::append(const char* attribute, std::vector<int>& list, char separator) const
{
    if (const char* value = _find(attribute))
        SSString(value).splitTo(list, separator);
}

void TableRow::append(const char* attribute, std::vector<NumberValue>& list) const
{
    for (const std::vector<int>& entry : entriesOfAtLeast(attribute, 2))
        list.push_back({entry[0], entry[1]});
}

void TableRow::append(const char* attribute, std::vector<RewardTriple>& list) const
{
    for (const std::vector<int>& entry : entriesOfAtLeast(attribute, 3))
        list.push_back({entry[0], entry[1], entry[2]});
}

void TableRow::appendExactly(const char* attribute, std::vector<NumberValue>& list) const
{
    for (const std::vector<int>& entry : entriesOf(attribute, 2))
        list.push_back({entry[0], entry[1]});
}

// A loader reads a row's attributes much in the file's order, so each search begins after the attribute found last and
// goes round: from the first attribute each time, a row of a hundred attributes took five thousand comparisons.
const char* TableRow::_find(const char* attribute) const
{
    if (!m_element || !attribute)
        return nullptr;
    const TiXmlAttribute* first = m_element->FirstAttribute();
    // m_next is null before the first hit and after a hit on the last attribute; in both cases the
    // search begins at the first. With a, b, c, d and b found last, c takes one comparison and a
    // takes three.
    const TiXmlAttribute* start = m_next ? m_next : first;
    const auto search = [&](const TiXmlAttribute* from, const TiXmlAttribute* end) -> const char* {
        for (const TiXmlAttribute* each = from; each != end; each = each->Next())
        {
            if (std::strcmp(each->Name(), attribute) == 0)
            {
                // A const row still changes here: the next search depends on the last hit. A miss
                // leaves the mark where it was.
                m_next = each->Next();
                return each->Value();
            }
        }
        return nullptr;
    };
    if (const char* value = search(start, nullptr))
        return value;
    // From the first attribute, the search above has already covered the whole row; otherwise this
    // one stops where that one began.
    return start == first ? nullptr : search(first, start);
}

TableFile::TableFile(const char* path, const char* boxTitle) : m_document(Tinyxml_loader::LoadTiXmlCodument(path))
{
    // Without a title a failed load shows nothing, and the caller can learn of it from
    // isWellFormed.
    if (!m_document && boxTitle)
        engine::showMessageBox(std::string("cannot read xml: ") + path, boxTitle);
}

TableFile::~TableFile() = default;

TableRow TableFile::root() const
{
    // Without a document, or without a root element, the row is empty and its readers give their
    // defaults.
    return TableRow(m_document ? m_document->RootElement() : nullptr);
}

bool TableFile::isWellFormed() const
{
    return m_document && !m_document->Error();
}

std::vector<std::pair<int, TableRow>> childrenWithRequiredKey(const TableRow& parent, const char* key)
{
    // A box for each row without its key, up to a bound: a table of 200,000 empty rows queued as many boxes. The
    // sample tables have none.
    constexpr size_t kMostBoxes = 32;

    std::vector<std::pair<int, TableRow>> rows = parent.childrenByKey(key);
    // Rows without a usable key are counted by difference and are missing from the result. With 40
    // of them, 32 boxes appear and one log line reports the other 8.
    const size_t faulty = parent.children().size() - rows.size();
    for (size_t box = 0; box < std::min(faulty, kMostBoxes); ++box)
        engine::showMessageBox("loadPitConfig err: ", "loadItemConfig");
    if (faulty > kMostBoxes)
        engine::logError("%zu more rows lack %s", faulty - kMostBoxes, key);
    return rows;
}
