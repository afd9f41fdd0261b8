/*
 * Looks up values in an XML property list, where each key is followed by its value as the next
 * sibling; both forms of value() rely on find() and turn its empty result into an AssetError.
 */
#include "engine/property_list.h"

#include "engine/files.h"
#include "engine/platform.h"

namespace korvash {

PropertyList::PropertyList(std::string file) : name(std::move(file))
{
    if (!document.load_file(assetPath(name).c_str()))
        throw AssetError(name);
}

pugi::xml_node PropertyList::value(const char* key) const
{
    // If either outer element is absent, pugixml passes on an empty node, and the search ends in
    // the same AssetError.
    return value(document.child("plist").child("dict"), key);
}

pugi::xml_node PropertyList::value(pugi::xml_node dictionary, const char* key) const
{
    if (const pugi::xml_node found = find(dictionary, key))
        return found;
    throw AssetError(name + " (" + key + ")");
}

pugi::xml_node PropertyList::find(pugi::xml_node dictionary, const char* key)
{
    // Of duplicate keys, the first wins.
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (std::string_view(entry.child_value()) == key)
            return entry.next_sibling();
    }
    return {};
}

} // namespace korvash
