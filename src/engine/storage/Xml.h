#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// An element of an XML document with everything under it. All text is UTF-8.
struct XmlElement {
    std::string name;
    std::string text = {};
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<XmlElement> children = {};

    /// The first direct child of that name.
    const XmlElement* Child(std::string_view childName) const;
    /// Empty when there is no such child.
    std::string_view ChildText(std::string_view childName) const;
    /// Empty when there is no such attribute.
    std::string_view Attribute(std::string_view attributeName) const;
};

/// The root element; none for text that is malformed or nested absurdly deep.
std::optional<XmlElement> ParseXml(std::string_view text);

/// An indented document, declared as standalone UTF-8.
std::string WriteXml(const XmlElement& root);

}
