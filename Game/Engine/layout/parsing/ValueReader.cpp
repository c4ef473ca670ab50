/*
 * Turns the text of an attribute into numbers, points, colours, blend factors and frame names.
 * Sums and percentages go through a small recursive parser that keeps points and shares apart,
 * while plain and hexadecimal integers are parsed directly. Readers of composite values cut the
 * text up and hand the pieces to part(), so that a bad piece is reported under the same attribute
 * name. After calling fail() a reader still has a value to return, often zero.
 */
#include "Engine/layout/parsing/ValueReader.h"

#include <algorithm>
#include <charconv>

namespace engine
{
namespace
{

constexpr std::string_view kSpace = " \t\r\n";

// The two parts are added up separately, since the size a percentage refers to is not known here:
// "100%-20" gives points -20 and share 1.
struct Length
{
    float points = 0;
    float share = 0;
};

// sum = product {("+" | "-") product};  product = factor {("*" | "/") factor};
// factor = "-" factor | "(" sum ")" | number ["%"]
class Arithmetic
{
public:
    // Parses first and judges afterwards. An error only clears m_valid, and text left over in
    // m_rest also refuses the result, so "12px" is no value.
    static std::optional<Length> evaluate(std::string_view text)
    {
        constexpr std::size_t kLongest = 200;
        constexpr float kLargest = 1e10f;
        // Each minus or opening parenthesis can recurse once more, so this limit also bounds the
        // depth of the recursion.
        if (text.size() > kLongest)
            return std::nullopt;

        Arithmetic arithmetic(text);
        const Length length = arithmetic.sum();
        // These comparisons are false for infinity and NaN as well, which is how "1/0" is refused:
        // nothing tests the divisor earlier.
        const bool inRange = std::abs(length.points) < kLargest && std::abs(length.share) < kLargest;
        return arithmetic.m_valid && arithmetic.m_rest.empty() && inRange ? std::optional(length) : std::nullopt;
    }

private:
    explicit Arithmetic(std::string_view text) : m_rest(text) {}

    // Drops leading spaces even when the symbol does not match. factor() relies on that, because
    // std::from_chars skips none, and so does evaluate() when the text ends in spaces.
    bool take(char symbol)
    {
        m_rest = trimmed(m_rest);
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    Length sum()
    {
        Length total = product();
        // Works from the left, so "10-4-3" is 3 and not 9. With neither sign next the value is 0,
        // which ends the loop.
        while (const float sign = take('+') ? 1 : take('-') ? -1 : 0)
        {
            const Length term = product();
            total = {total.points + sign * term.points, total.share + sign * term.share};
        }
        return total;
    }

    Length product()
    {
        Length total = factor();
        // Records which symbol was taken, as both kinds share the multiplication below.
        for (bool divides; (divides = take('/')) || take('*');)
        {
            Length other = factor();
            // Dividing is multiplying by the reciprocal: "50%/2" becomes share 0.5 times 0.5, or
            // 0.25.
            if (divides)
                other = {1 / other.points, 0};
            total = {total.points * other.points, total.share * other.points + total.points * other.share};
        }
        return total;
    }

    Length factor()
    {
        // The minus is taken here and may repeat, so "2--3" is 5.
        if (take('-'))
        {
            const Length length = factor();
            return {-length.points, -length.share};
        }
        if (take('('))
        {
            const Length length = sum();
            // A missing parenthesis does not stop the parse; evaluate() refuses the result at the
            // end.
            m_valid &= take(')');
            return length;
        }

        float number = 0;
        // Where no number starts, end stays at the beginning and nothing is removed, so "2*" is
        // caught by the error code alone.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        m_valid &= error == std::errc();
        m_rest.remove_prefix(end - m_rest.data());
        return take('%') ? Length{0, number / 100} : Length{number, 0};
    }

    std::string_view m_rest;
    bool m_valid = true;
};

// Counted from the lowest byte.
std::uint8_t byteOf(std::uint32_t bits, int index)
{
    // The cast keeps the low 8 bits of the shifted value: index 1 of 0x112233 gives 0x22.
    return static_cast<std::uint8_t>(bits >> (8 * index));
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    // For blank text the first search finds nothing and everything is removed. The second then
    // returns npos, and npos + 1 wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// The pieces are views into the given text and must not outlive it. "a,,b" gives two pieces, not
// three.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const std::string_view piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

void ValueReader::fail(std::string_view expected) const
{
    m_diagnostics.fail(std::string(m_name) + ": \"" + std::string(m_text) + "\" is not " + std::string(expected));
}

float ValueReader::number() const
{
    const std::optional<Length> length = Arithmetic::evaluate(m_text);
    // A percentage is refused too, since a bare number has nothing to be a share of.
    if (!length || length->share != 0)
        fail("a number");
    return length.value_or(Length()).points;
}

int ValueReader::integer() const
{
    if (m_text.starts_with("0x"))
        return static_cast<int>(hexadecimal(m_text.substr(2)));

    // Plain integers do not go through a float, which would round the large ones.
    int value = 0;
    const char* end = m_text.data() + m_text.size();
    // The whole text has to be used up: "3*4" stops after the 3 and goes on to the arithmetic
    // below.
    if (const auto result = std::from_chars(m_text.data(), end, value); result.ec == std::errc() && result.ptr == end)
        return value;
    // Halves round away from zero, so "5/2" gives 3.
    return static_cast<int>(std::llround(number()));
}

std::uint32_t ValueReader::hexadecimal(std::string_view digits) const
{
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (const auto result = std::from_chars(digits.data(), end, value, 16);
        result.ec != std::errc() || result.ptr != end)
        fail("hexadecimal");
    return value;
}

std::uint8_t ValueReader::byte() const
{
    const int value = integer();
    if (value < 0 || value > 255)
        fail("between 0 and 255");
    return static_cast<std::uint8_t>(value);
}

bool ValueReader::boolean() const
{
    // The index serves as the truth value, so "0" and "1" work as well.
    return choice({"false", "true"}) != 0;
}

int ValueReader::choice(std::initializer_list<std::string_view> words) const
{
    // Collects the words passed over, so that the message can list every choice if none matches.
    std::string expected = "one of";
    int index = 0;
    for (const std::string_view word : words)
    {
        if (m_text == word || m_text == std::to_string(index))
            return index;
        expected.append(" ").append(word);
        ++index;
    }
    fail(expected);
    return 0;
}

RelativePoint ValueReader::pair() const
{
    const std::size_t comma = m_text.find(',');
    const std::optional<Length> x = Arithmetic::evaluate(m_text.substr(0, comma));
    // Without a comma x is used again. "50%,10" gives points (0, 10) and shares (0.5, 0).
    const std::optional<Length> y = comma == m_text.npos ? x : Arithmetic::evaluate(m_text.substr(comma + 1));
    if (x && y)
        return {{x->points, y->points}, {x->share, y->share}};
    fail("a pair of numbers");
    return {};
}

Point ValueReader::valueAndVariance() const
{
    return m_text.find(',') == m_text.npos ? Point(number(), 0) : pair().points;
}

Color3 ValueReader::color() const
{
    // std::size counts the literal's closing null, which makes up for the '#': both come to 7.
    if (m_text.starts_with('#') && m_text.size() == std::size("rrggbb"))
    {
        const std::uint32_t bits = hexadecimal(m_text.substr(1));
        return {byteOf(bits, 2), byteOf(bits, 1), byteOf(bits, 0)};
    }
    if (const std::vector channels = split(m_text, ','); channels.size() == 3)
        return {part(channels[0]).byte(), part(channels[1]).byte(), part(channels[2]).byte()};
    fail("a colour");
    return {};
}

Color4F ValueReader::colorWithAlpha() const
{
    const bool hasAlpha = m_text.starts_with('#') && m_text.size() == std::size("rrggbbaa");
    // Cuts off the two alpha digits so that color() sees "#rrggbb". "#ff000080" is then red with
    // an alpha of 128 / 255, and text without alpha digits is opaque.
    const Color3 rgb = hasAlpha ? part(m_text.substr(0, m_text.size() - 2)).color() : color();
    const std::uint8_t alpha = hasAlpha ? byteOf(hexadecimal(m_text.substr(1)), 0) : kOpaque;
    return {rgb.r / 255.0f, rgb.g / 255.0f, rgb.b / 255.0f, alpha / 255.0f};
}

BlendFunc ValueReader::blendFunc() const
{
    // Two pieces are read as the numeric source and destination factors; anything else has to be
    // one of the named modes.
    if (const std::vector factors = split(m_text, ','); factors.size() == 2)
        return {static_cast<unsigned>(part(factors[0]).integer()), static_cast<unsigned>(part(factors[1]).integer())};
    return choice({"normal", "add"}) == 0 ? kBlendPremultiplied : BlendFunc{blend::kOne, blend::kOne};
}

FrameName ValueReader::frame() const
{
    // Splits at the first '>', so later ones stay in the second part. Without one the first part
    // is empty.
    const std::size_t mark = m_text.find('>');
    if (mark == m_text.npos)
        return {{}, std::string(m_text)};
    return {std::string(m_text.substr(0, mark)), std::string(m_text.substr(mark + 1))};
}

} // namespace engine
