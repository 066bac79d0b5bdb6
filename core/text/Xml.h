#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

/// Reading XML that may come from anywhere. Whatever is wrong with it throws std::runtime_error.
namespace vantoro::Xml {

/// Refuses nesting deeper than any document of the game's, so that what follows is quick and may recurse.
pugi::xml_document Parse(std::string_view text);
/// The first child element of that name, which must exist.
pugi::xml_node Child(pugi::xml_node parent, const char* name);
/// The elements of that name at any depth, in document order.
std::vector<pugi::xml_node> Below(pugi::xml_node parent, std::string_view name);
/// All the text inside the element, joined.
std::string TextOf(pugi::xml_node element);

}  // namespace vantoro::Xml
