/*
 * Picks the German or English variant of a text and, for Text, keeps track of where the inserted
 * words stand. Words are formatted as marks first; compose then swaps each mark for its word and
 * notes the position, which shortened() needs to cut the longest one.
 */
#include "core/text.h"

#include "core/gamestate.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr char markStart = '\x1b';

// In UTF-8 the later bytes of a character have the form 10xxxxxx: "ü" is C3 BC, and only C3
// counts.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Whatever is not German gives English.
template <class T>
T inLanguage(T german, T english)
{
    return gGamestate->language == Language::German ? std::move(german) : std::move(english);
}

} // namespace

const char* spr(const char* german, const char* english)
{
    return inLanguage(german, english);
}

std::string spr(std::string german, std::string english)
{
    return inLanguage(std::move(german), std::move(english));
}

std::string spr_string(const char* german, const char* english)
{
    return spr(german, english);
}

int spr_i(int german, int english)
{
    return inLanguage(german, english);
}

const char* oneormore(int n, const char* singular, const char* plural)
{
    return n == 1 ? singular : plural;
}

std::string monat_sop(int n)
{
    return oneormore(n, spr(" Monat", " month"), spr(" Monate", " months"));
}

std::string monat_spr(int n)
{
    return oneormore(n, spr(" Monat", " month"), spr(" Monaten", " months"));
}

void str_update(std::string& slot, std::string_view text)
{
    slot = text;
}

void spr_update(std::string& slot, const char* german, const char* english)
{
    str_update(slot, spr(german, english));
}

void spr_update_n(std::string& slot, const char* german, const char* english, int n)
{
    str_update(slot, spr_string(german, english) + std::to_string(n));
}

// Static because the format arguments only refer to these strings, which must still exist when
// compose formats them.
const std::array<std::string, Text::mostValues>& Text::marks()
{
    // Control characters, which no text of the game holds: the wizard's field takes none.
    static const auto made = [] {
        std::array<std::string, mostValues> marks;
        for (std::size_t index = 0; index < mostValues; ++index)
            marks[index] = {markStart, static_cast<char>('A' + index)};
        return marks;
    }();
    return made;
}

void Text::compose(fmt::string_view german, fmt::string_view english, fmt::format_args values,
                   std::initializer_list<std::string_view> valueWords)
{
    const std::string marked = fmt::vformat(inLanguage(german, english), values);
    for (std::size_t from = 0;;) {
        const std::size_t mark = marked.find(markStart, from);
        // After the last mark the count is far too large, and append stops at the end of the text.
        chosen.append(marked, from, mark - from);
        if (mark == std::string::npos)
            break;
        // The letter names the value, B for the second, so a translation may use the values in
        // another order.
        const std::string_view word = valueWords.begin()[marked.at(mark + 1) - 'A'];
        // Noted before the word is appended: "Du bist {}." with "Max" gives start 8, length 3.
        words.push_back({chosen.size(), word.size()});
        chosen += word;
        from = mark + 2;
    }
}

// Lengths here are in bytes; of equally long words the first wins.
Text::Word Text::longestWord() const
{
    if (words.empty())
        return {0, chosen.size()};
    return *std::ranges::max_element(words, {}, &Word::length);
}

std::size_t Text::longestWordLength() const
{
    const Word word = longestWord();
    return static_cast<std::size_t>(std::ranges::count_if(chosen.substr(word.start, word.length), startsCharacter));
}

// Cuts between characters, never inside one: "Jürgen" with kept = 2 becomes "Jü…", which keeps
// three bytes of the name. With kept at or above the word's length the "…" is still added. The
// result has no words noted, so shortening it again would cut the line as a whole.
Text Text::shortened(std::size_t kept) const
{
    const Word word = longestWord();
    std::size_t end = word.start;
    for (const std::size_t wordEnd = word.start + word.length; end < wordEnd; ++end) {
        if (startsCharacter(chosen[end]) && kept-- == 0)
            break;
    }
    return chosen.substr(0, end) + "…" + chosen.substr(word.start + word.length);
}

} // namespace korvash
