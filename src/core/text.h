// Choosing between German and English, and the few words that depend on a number.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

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
/// It is put into the current language at once and stays in it.
class Text {
public:
    template <class... Values>
    Text(fmt::format_string<const Values&...> german, fmt::format_string<const Values&...> english,
         const Values&... values)
        : chosen(compose(german, english, fmt::make_format_args(values...)))
    {
    }

    /// A text that needs no translating: a name, a number, a row of a table.
    Text(std::string ready) : chosen(std::move(ready)) {}

    const std::string& str() const { return chosen; }

private:
    static std::string compose(fmt::string_view german, fmt::string_view english, fmt::format_args values);

    std::string chosen;
};

} // namespace korvash
