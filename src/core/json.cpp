/*
 * Writes the players' files as indented JSON and reads them back without ever failing loudly. The
 * reader parses the whole text once in its constructor; after that, each read looks its key up in
 * the current object and assigns only if the type fits. Broken text leaves a null root, so every
 * later read simply changes nothing.
 */
#include "core/json.h"

#include <charconv>

namespace korvash {

void JsonWriter::addInt(const std::string& key, int value)
{
    writer.Key(key.c_str());
    writer.Int(value);
}

void JsonWriter::addString(const std::string& key, const std::string& text)
{
    writer.Key(key.c_str());
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

std::string JsonWriter::finish()
{
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

JsonReader::JsonReader(const std::string& text)
{
    // Iterative, so that no depth of nesting can exhaust the stack. Numbers arrive as digits, because only integers
    // count here and the library's own conversion overflows on extreme exponents.
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    // The parameter is ignored in favour of `document`, whose own type is needed for the parser to
    // reach `RawNumber`. If parsing fails, `Populate` keeps the null value.
    auto parse = [&](rapidjson::Document&) {
        rapidjson::StringStream stream(text.c_str());
        return !rapidjson::Reader().Parse<flags>(stream, document).IsError();
    };
    document.Populate(parse);
}

// Only digits that form a complete `int` count. "12" becomes 12, but "1.5" stops at the point and
// "99999999999" is out of range, so both become null and read as if they had the wrong type.
bool JsonReader::Document::RawNumber(const char* digits, rapidjson::SizeType length, bool)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits, digits + length, value);
    return error == std::errc{} && end == digits + length ? Int(value) : Null();
}

void JsonReader::readInt(const std::string& key, int& value) const
{
    if (const rapidjson::Value& found = find(key); found.IsInt())
        value = found.GetInt();
}

void JsonReader::readString(const std::string& key, std::string& text) const
{
    if (const rapidjson::Value& found = find(key); found.IsString())
        text.assign(found.GetString(), found.GetStringLength());
}

void JsonReader::field(const std::string& key, bool& flag) const
{
    int value = flag;
    readInt(key, value);
    flag = value != 0;
}

void JsonReader::field(const std::string& key, char& letter) const
{
    int code = static_cast<unsigned char>(letter);
    readInt(key, code);
    letter = code >= 0 && code < 128 ? static_cast<char>(code) : '\0';
}

const rapidjson::Value& JsonReader::find(const std::string& key) const
{
    // One shared null stands for every absent member, so an object that is missing can be entered
    // and read like any other.
    static const rapidjson::Value missing;
    if (!current->IsObject())
        return missing;
    const auto member = current->FindMember(key.c_str());
    return member != current->MemberEnd() ? member->value : missing;
}

} // namespace korvash
