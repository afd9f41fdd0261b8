// The JSON of the player's files: objects that hold integers, strings and further objects.
#pragma once

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <concepts>
#include <string>

namespace korvash {

// The writer and the reader share `field` and `object`, so that one list of keys can drive both.

class JsonWriter {
public:
    JsonWriter() { writer.StartObject(); }

    void addInt(const std::string& key, int value);
    void addString(const std::string& key, const std::string& text);

    void field(const std::string& key, int value) { addInt(key, value); }
    void field(const std::string& key, const std::string& text) { addString(key, text); }

    void object(const std::string& key, std::invocable auto addFields)
    {
        writer.Key(key.c_str());
        writer.StartObject();
        addFields();
        writer.EndObject();
    }

    /// Closes the root object and returns the whole text.
    std::string finish();

private:
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer{buffer};
};

/// A key that is missing, or whose value has another type, leaves the variable as it is.
class JsonReader {
public:
    /// Any bytes will do. The text ends at its first zero byte.
    explicit JsonReader(const std::string& text);

    /// False unless the text was JSON with an object at its root.
    bool isValid() const { return document.IsObject(); }

    void readInt(const std::string& key, int& value) const;
    void readString(const std::string& key, std::string& text) const;

    void field(const std::string& key, int& value) const { readInt(key, value); }
    void field(const std::string& key, std::string& text) const { readString(key, text); }
    void field(const std::string& key, bool& flag) const;
    /// A code that is no ASCII character reads as 0.
    void field(const std::string& key, char& letter) const;

    void object(const std::string& key, std::invocable auto readFields)
    {
        const rapidjson::Value* outer = current;
        current = &find(key);
        readFields();
        current = outer;
    }

private:
    struct Document : rapidjson::Document {
        bool RawNumber(const char* digits, rapidjson::SizeType length, bool copy);
    };

    /// The current object's member, or a null value.
    const rapidjson::Value& find(const std::string& key) const;

    Document document;
    const rapidjson::Value* current = &document;
};

/// A key such as "slot3".
inline std::string numberedKey(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

} // namespace korvash
