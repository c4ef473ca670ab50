// A row of the building information dialog that its controller draws itself. Rows hold only texts, so this one carries
// a handle of the fill function, which is good for as long as the object lives.
#pragma once

#include "core/SSString.h"

#include <functional>
#include <string>
#include <utility>

struct LabelBMFontPair;

class CustomInfoRow
{
public:
    using Row = std::pair<SSString, std::string>;
    using Fill = std::function<void(LabelBMFontPair& name, LabelBMFontPair& value)>;

    explicit CustomInfoRow(Fill fill);
    CustomInfoRow(const CustomInfoRow&) = delete;
    CustomInfoRow& operator=(const CustomInfoRow&) = delete;
    ~CustomInfoRow();

    Row row() const;
    // False for an ordinary row. A custom one whose owner has gone leaves the labels as they are.
    static bool fill(const Row& row, LabelBMFontPair& name, LabelBMFontPair& value);

private:
    int m_handle;
};
