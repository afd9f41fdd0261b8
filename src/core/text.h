// Choosing between German and English, and the few words that depend on a number.
#pragma once

#include <fmt/core.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvash {

/// The variant of the language that is set right now.
const char* spr(const char* german, const char* english);
std::string spr(std::string german, std::string english);
std::string spr_string(const char* german, const char* english);
/// For lengths and positions that depend on the language.
int spr_i(int german, int english);

/// The singular for exactly 1, the plural for everything else.
const char* oneormore(int n, const char* singular, const char* plural);
/// " Monat" or " Monate", with the blank that parts it from its number.
std::string monat_sop(int n);
/// The same in the German dative: " Monat" or " Monaten".
std::string monat_spr(int n);

// Replacing a stored text: by one for both languages, by the current variant, by that with a number joined to it.
void str_update(std::string& slot, std::string_view text);
void spr_update(std::string& slot, const char* german, const char* english);
void spr_update_n(std::string& slot, const char* german, const char* english, int n);

/// A visible text, written beside its translation, with {} where values go:
///     Text{"Du bekommst {} EUR.", "You get {} EUR.", sum}
/// It is put into the current language at once and stays in it. It knows where its values that are words stand, so
/// that a line too long for its page can cut short the longest of them, which is as a rule a player's name.
class Text {
public:
    template <class... Values>
    Text(fmt::format_string<const Values&...> german, fmt::format_string<const Values&...> english,
         const Values&... values)
        : Text(std::index_sequence_for<Values...>{}, german, english, values...)
    {
    }

    /// A text that needs no translating: a name, a number, a row of a table.
    Text(std::string ready) : chosen(std::move(ready)) {}

    const std::string& str() const { return chosen; }

    /// The characters of the longest word among its values, or of the whole text if it has none.
    std::size_t longestWordLength() const;
    /// The same text with that word cut down to its first `kept` characters and "…".
    Text shortened(std::size_t kept) const;

private:
    /// Where a value stands in the text, in bytes.
    struct Word {
        std::size_t start;
        std::size_t length;
    };

    static constexpr std::size_t mostValues = 16;

    template <std::size_t... Index, class... Values>
    Text(std::index_sequence<Index...>, fmt::string_view german, fmt::string_view english, const Values&... values)
    {
        static_assert(sizeof...(Values) <= mostValues);
        compose(german, english, fmt::make_format_args(standIn<Index>(values)...), {wordOf(values)...});
    }

    template <class Value>
    static constexpr bool isWord = std::is_convertible_v<const Value&, std::string_view>;

    /// A word goes in as a mark, and the mark is replaced by the word afterwards, which shows where it stands.
    template <std::size_t Index, class Value>
    static const auto& standIn(const Value& value)
    {
        if constexpr (isWord<Value>)
            return marks()[Index];
        else
            return value;
    }

    template <class Value>
    static std::string_view wordOf(const Value& value)
    {
        if constexpr (isWord<Value>)
            return value;
        else
            return {};
    }

    static const std::array<std::string, mostValues>& marks();
    void compose(fmt::string_view german, fmt::string_view english, fmt::format_args values,
                 std::initializer_list<std::string_view> words);
    Word longestWord() const;

    std::string chosen;
    std::vector<Word> words;
};

} // namespace korvash
