// The words of a script line, which a command takes from the left.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace desktop
{
// Ends the script: the line is malformed, or what it says does not hold.
struct ScriptFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

class Arguments
{
public:
    // Blanks separate words, "double quotes" keep them together (with \" \\ and \n), and a word that starts with #
    // starts a comment.
    explicit Arguments(std::string_view line);

    bool empty() const { return m_words.empty(); }
    bool nextIsNumber() const;

    // These throw a ScriptFailure that names `what` when the word is absent or malformed.
    std::string word(std::string_view what);
    // Decimal, or hexadecimal after "0x".
    long long integer(std::string_view what);
    int count(std::string_view what);
    float number(std::string_view what);
    std::vector<std::string> rest();

    // Takes the words of the phrase if they come next.
    bool take(std::string_view phrase);
    // Takes "KEYWORD COUNT" off the end of the line, if that is how it ends.
    int takeClosing(std::string_view keyword, int fallback);

    void expectEnd() const;

private:
    std::vector<std::string> m_words;
};
} // namespace desktop
