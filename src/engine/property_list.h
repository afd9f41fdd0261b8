// XML property lists, the format of the atlas and of particle effects.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace korvash {

class PropertyList {
public:
    /// Throws AssetError, as all operations do that don't find what they need.
    explicit PropertyList(std::string file);

    /// The value under a key of the outermost dictionary.
    pugi::xml_node value(const char* key) const;
    /// The value under a key of an inner dictionary.
    pugi::xml_node value(pugi::xml_node dictionary, const char* key) const;
    /// The same, or an empty node if the key is not there.
    static pugi::xml_node find(pugi::xml_node dictionary, const char* key);
    float number(const char* key) const { return value(key).text().as_float(); }

private:
    std::string name;
    pugi::xml_document document;
};

} // namespace korvash
