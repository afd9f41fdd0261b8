#include "core/text.h"

#include "core/gamestate.h"

namespace korvash {
namespace {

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

std::string Text::compose(fmt::string_view german, fmt::string_view english, fmt::format_args values)
{
    return fmt::vformat(inLanguage(german, english), values);
}

} // namespace korvash
