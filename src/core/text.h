// Choosing between German and English, and the few words that depend on a number.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

namespace korvash {

/// The variant of the language that is set right now.
const char* spr(const char* german, const char* english);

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
