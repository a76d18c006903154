/*
 * Converts between XML text and a tree of XmlElement, with pugixml doing the parsing and printing.
 * CopyFromDocument copies names and texts into owned strings, so the result outlives the pugixml
 * document; AppendToDocument does the reverse for WriteXml. Both recurse once per level.
 */
#include "engine/storage/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

constexpr int MAX_DEPTH = 64;

bool CopyFromDocument(pugi::xml_node node, XmlElement& element, int depth) {
    // The root is depth 0, so 65 levels pass and the next one rejects the whole document.
    if (depth > MAX_DEPTH) return false;
    element.name = node.name();
    element.text = node.text().get();
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        // Text pieces and comments are children too; the element's text was already taken above.
        if (child.type() != pugi::node_element) continue;
        if (!CopyFromDocument(child, element.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

void AppendToDocument(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Text goes in ahead of the child elements, wherever it stood in a document that was parsed.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) AppendToDocument(node, child);
}

}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

// The view points into the child, so it lasts only as long as this element stays unchanged.
std::string_view XmlElement::ChildText(std::string_view childName) const {
    const XmlElement* child = Child(childName);
    return child ? std::string_view(child->text) : std::string_view();
}

std::string_view XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return {};
}

std::optional<XmlElement> ParseXml(std::string_view text) {
    pugi::xml_document document;
    XmlElement root;
    // The extra flag keeps blank text that is an element's only content, so a single space
    // survives, while indentation between elements is still dropped.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    if (!CopyFromDocument(document.document_element(), root, 0)) return std::nullopt;
    return root;
}

std::string WriteXml(const XmlElement& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";
    AppendToDocument(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}
