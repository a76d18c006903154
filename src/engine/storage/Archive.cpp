/*
 * Turns records into a graph of nodes and back, doing the untemplated part of the walk that
 * Archive.h drives. Writing adds a node per record, points m_frame at it while the members are
 * walked, and appends one value for each; the first record of a class also fills in the class
 * description. Reading looks members up by name in the node that m_frame points at. A reference
 * goes through Visit, which checks the node's kind and charges a budget, before BeginReading
 * enters it.
 */
#include "engine/storage/Archive.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {
namespace {

constexpr int MAX_DEPTH = 64;
// Counted in the units that Visit charges. A file of 10,000 bytes gets 80,000 + 262,144 = 342,144,
// so a string of 5,000 bytes, at 5,001 a visit, can be read 68 times and the 69th throws.
constexpr std::size_t BUDGET_PER_BYTE = 8;
constexpr std::size_t SPARE_BUDGET = 1 << 18;

std::string_view NameOf(const NrbfType& type) {
    if (!type.className.empty()) return type.className;
    if (type.kind == NrbfType::Kind::String) return "System.String";
    switch (type.primitive) {
    case NrbfPrimitive::Boolean: return "System.Boolean";
    case NrbfPrimitive::Int32: return "System.Int32";
    case NrbfPrimitive::Single: return "System.Single";
    case NrbfPrimitive::DateTime: return "System.DateTime";
    default: return "System.Object";
    }
}

/// Writers differ in how they spell the arguments of a generic class.
std::string_view WithoutArguments(std::string_view className) {
    return className.substr(0, className.find('`'));
}

}

Archive::Archive(const RecordCatalogue& catalogue) : m_catalogue(catalogue) {}

Archive::Archive(const RecordCatalogue& catalogue, ByteView bytes)
    : m_catalogue(catalogue), m_isReading(true), m_graph(ReadNrbf(bytes)),
      m_budget(bytes.size() * BUDGET_PER_BYTE + SPARE_BUDGET) {}

void Archive::Unused(std::string_view name, std::string_view className) {
    if (m_isReading) return;
    if (m_frame.describesClass) Declare(name, {TypeKind::Class, {}, std::string(className)});
    // The null must still take its place, since Find matches values to members by position.
    Append({});
}

void Archive::Require(bool condition, const char* fault) const {
    if (!condition) throw NrbfError(fault);
}

NrbfType Archive::ArrayOf(const NrbfType& element) {
    switch (element.kind) {
    case TypeKind::Primitive: return {TypeKind::PrimitiveArray, element.primitive};
    case TypeKind::String: return {TypeKind::StringArray};
    case TypeKind::Object: return {TypeKind::ObjectArray};
    default: return {element.kind, {}, element.className + "[]"};
    }
}

NrbfType Archive::Generic(std::string_view collection, std::initializer_list<NrbfType> arguments) {
    std::string name = fmt::format("System.Collections.Generic.{}`{}[", collection, arguments.size());
    for (const NrbfType& argument : arguments) name += fmt::format("[{}],", NameOf(argument));
    // Turns the last comma into the closing bracket, which needs at least one argument: a list of
    // int ends in List`1[[System.Int32]].
    name.back() = ']';
    return {TypeKind::SystemClass, {}, std::move(name)};
}

NrbfValue Archive::Encode(std::string& text) {
    // Empty text shares the null value; Decode turns null back into an empty string.
    return text.empty() ? NrbfValue() : m_graph.Add({.bytes = text});
}

NrbfValue Archive::Encode(Bytes& bytes) {
    return m_graph.Add({.kind = NrbfNode::Kind::ByteArray, .bytes = std::string(AsText(bytes))});
}

NrbfValue Archive::Encode(Boxed& boxed) {
    return std::visit([this](auto& value) { return Encode(value); }, boxed);
}

Archive::Frame Archive::BeginWriting(std::type_index type, NrbfType (Archive::*declaredType)() const, bool isPair) {
    const auto [known, isNew] = m_classIndices.try_emplace(type, ClassUse{m_graph.classes.size(), isPair});
    ClassUse& use = known->second;
    if (isNew) {
        if (NrbfType declared = (this->*declaredType)(); declared.kind == TypeKind::SystemClass) {
            m_graph.classes.push_back({std::move(declared.className)});
        } else {
            // Looked up by the type passed in, which is the dynamic one for a polymorphic record,
            // so a derived record is stored under its own class name and not under the declared
            // one.
            const Entry& entry = m_catalogue.Get(type);
            m_graph.classes.push_back({entry.name, m_catalogue.Library()});
            use.isValue = entry.isValue;
        }
    }
    const NrbfNodeId node =
        m_graph.Add({.kind = NrbfNode::Kind::Record, .isValue = use.isValue, .classIndex = use.index});
    // Hands back the enclosing record's frame, which Encode restores once the members are walked.
    return std::exchange(m_frame, {node, isNew});
}

void Archive::Declare(std::string_view name, NrbfType type) {
    m_graph.classes[m_graph[m_frame.node].classIndex].members.push_back({std::string(name), std::move(type)});
}

void Archive::Append(NrbfValue value) {
    // Only the first record of a class declares names, so later ones must write the same members
    // in the same order, or their values would land under the wrong names.
    m_graph[m_frame.node].values.push_back(value);
}

void Archive::Decode(const NrbfValue& value, float& member) {
    if (const float number = Primitive<float>(value); std::isfinite(number)) member = number;
}

void Archive::Decode(const NrbfValue& value, std::string& text) {
    text = IsNull(value) ? std::string() : Visit(value, NrbfNode::Kind::String).bytes;
}

void Archive::Decode(const NrbfValue& value, Bytes& bytes) {
    const ByteView stored = IsNull(value) ? ByteView() : AsBytes(Visit(value, NrbfNode::Kind::ByteArray).bytes);
    bytes.assign(stored.begin(), stored.end());
}

void Archive::Decode(const NrbfValue& value, Boxed& boxed) {
    if (std::holds_alternative<bool>(value)) return Decode(value, boxed.emplace<bool>());
    if (std::holds_alternative<int>(value)) return Decode(value, boxed.emplace<int>());
    // The emplaced float starts at 0, so a stored number that is not finite reads as 0.
    if (std::holds_alternative<float>(value)) return Decode(value, boxed.emplace<float>());
    Decode(value, boxed.emplace<std::string>());
}

const NrbfNode& Archive::Visit(const NrbfValue& value, NrbfNode::Kind kind) {
    const NrbfNode& node = m_graph[Primitive<NrbfNodeId>(value)];
    const std::size_t cost = 1 + node.values.size() + node.bytes.size();
    Require(node.kind == kind, "a member of the wrong type");
    Require(cost <= m_budget, "more references than a file of this size can need");
    m_budget -= cost;
    return node;
}

std::string_view Archive::ClassNameOf(const NrbfValue& value) {
    return m_graph.classes[Visit(value, NrbfNode::Kind::Record).classIndex].name;
}

bool Archive::IsOfType(const NrbfValue& value, const NrbfType& type) {
    // Cut first, so that a huge class name is not searched once for each of its records.
    const std::string_view name = ClassNameOf(value).substr(0, type.className.size() + 1);
    // The one extra character kept by the cut matters: for "Chest", a stored "Chests" stays
    // "Chests" and is refused, where a cut to five would match.
    return WithoutArguments(name) == WithoutArguments(type.className);
}

Archive::Frame Archive::BeginReading(const NrbfValue& value) {
    // The root is entered at depth 0, so 64 nested records pass and the 65th throws. Lists,
    // dictionaries and their pairs are records too and use up levels.
    Require(m_frame.depth < MAX_DEPTH, "records are nested too deep");
    return std::exchange(m_frame, {std::get<NrbfNodeId>(value), false, m_frame.depth + 1});
}

const NrbfValue* Archive::Find(std::string_view name) const {
    const NrbfNode& node = m_graph[m_frame.node];
    const auto& members = m_graph.classes[node.classIndex].members;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == name) return &node.values[i];
    return nullptr;
}

}
