#pragma once

#include "engine/storage/Nrbf.h"
#include "engine/storage/RecordCatalogue.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A primitive or string that keeps its exact type in a file.
using Boxed = std::variant<bool, int, float, std::string>;

/// Walks a record's one member list, either writing it or reading it:
///
///     void Chest::Members(Archive& archive) {
///         archive.Member("isOpen", m_isOpen);
///         archive.List("items", m_items);
///     }
///
/// A record has that function (virtual in a hierarchy) or a free `Members(Archive&, T&)`, and is listed in the
/// RecordCatalogue. Members may be bool, int, float, DateTime, std::string, Bytes, Boxed, enumerations, records,
/// std::optional and std::shared_ptr of records (which may be null; the second keeps sharing and the dynamic
/// class), std::vector (an array) and std::map by string (a dictionary).
///
/// Reading goes by name. A member that the file lacks, and a float that is not finite, keep the value they had;
/// null reads as empty; anything of the wrong type throws NrbfError.
class Archive {
public:
    template <class T>
    static Bytes Write(const RecordCatalogue& catalogue, T& root) {
        Archive archive(catalogue);
        archive.m_graph.root = std::get<NrbfNodeId>(archive.Encode(root));
        return WriteNrbf(archive.m_graph);
    }

    /// Safe on any input; throws NrbfError unless the bytes hold a T.
    template <class T>
    static T Read(const RecordCatalogue& catalogue, ByteView bytes) {
        Archive archive(catalogue, bytes);
        T root;
        archive.Decode(archive.m_graph.root, root);
        return root;
    }

    bool IsReading() const { return m_isReading; }

    template <class T>
    void Member(std::string_view name, T& member) {
        if (m_isReading) {
            if (const NrbfValue* value = Find(name)) Decode(*value, member);
            return;
        }
        if (m_frame.describesClass) Declare(name, TypeOf<T>());
        Append(Encode(member));
    }

    /// A vector that is stored as the format's list class instead of as an array.
    template <class T>
    void List(std::string_view name, std::vector<T>& items) {
        ListView<T> list{items};
        Member(name, list);
    }

    /// A member that the format has room for but that is always null.
    void Unused(std::string_view name, std::string_view className);

    /// Refuses a file whose values make no sense, such as an index out of range. It holds for writing too, so that a
    /// good file is never replaced by one that could not be read back.
    void Require(bool condition, const char* fault) const;

private:
    using Entry = RecordCatalogue::Entry;
    using TypeKind = NrbfType::Kind;

    /// The record whose members are being walked.
    struct Frame {
        NrbfNodeId node{};
        bool describesClass = false;  ///< the first record of a class also gives the names and types
        int depth = 0;
    };

    struct ClassUse {
        std::size_t index;  ///< into the graph's classes
        bool isValue;
    };

    template <class T>
    struct ListView {
        std::vector<T>& items;
    };
    template <class T>
    struct Pair {
        std::string key;
        T value{};
    };
    /// The comparer that the format's dictionary class refers to.
    struct Comparer {};

    template <class T>
    struct Tag {};
    template <class T, class Less>
    using Dictionary = std::map<std::string, T, Less>;

    explicit Archive(const RecordCatalogue& catalogue);
    Archive(const RecordCatalogue& catalogue, ByteView bytes);

    // The declared type of each kind of member.

    template <class T>
    NrbfType TypeOf() const {
        return TypeOf(Tag<T>());
    }
    static NrbfType TypeOf(Tag<bool>) { return {TypeKind::Primitive, NrbfPrimitive::Boolean}; }
    static NrbfType TypeOf(Tag<int>) { return {TypeKind::Primitive, NrbfPrimitive::Int32}; }
    static NrbfType TypeOf(Tag<float>) { return {TypeKind::Primitive, NrbfPrimitive::Single}; }
    static NrbfType TypeOf(Tag<DateTime>) { return {TypeKind::Primitive, NrbfPrimitive::DateTime}; }
    static NrbfType TypeOf(Tag<Bytes>) { return {TypeKind::PrimitiveArray, NrbfPrimitive::Byte}; }
    static NrbfType TypeOf(Tag<std::string>) { return {TypeKind::String}; }
    static NrbfType TypeOf(Tag<Boxed>) { return {TypeKind::Object}; }
    static NrbfType TypeOf(Tag<Comparer>) { return Generic("GenericEqualityComparer", {{TypeKind::String}}); }
    template <class T>
    NrbfType TypeOf(Tag<T>) const {
        return {TypeKind::Class, {}, m_catalogue.Get(typeid(T)).name};
    }
    template <class T>
    NrbfType TypeOf(Tag<std::optional<T>>) const {
        return TypeOf<T>();
    }
    template <class T>
    NrbfType TypeOf(Tag<std::shared_ptr<T>>) const {
        return TypeOf<T>();
    }
    template <class T>
    NrbfType TypeOf(Tag<std::vector<T>>) const {
        return ArrayOf(TypeOf<T>());
    }
    template <class T>
    NrbfType TypeOf(Tag<ListView<T>>) const {
        return Generic("List", {TypeOf<T>()});
    }
    template <class T>
    NrbfType TypeOf(Tag<Pair<T>>) const {
        return Generic("KeyValuePair", {{TypeKind::String}, TypeOf<T>()});
    }
    template <class T, class Less>
    NrbfType TypeOf(Tag<Dictionary<T, Less>>) const {
        return Generic("Dictionary", {{TypeKind::String}, TypeOf<T>()});
    }
    static NrbfType ArrayOf(const NrbfType& element);
    static NrbfType Generic(std::string_view collection, std::initializer_list<NrbfType> arguments);

    // The member lists of what is stored as a class record.

    template <class T>
    void Walk(T& record) {
        if constexpr (std::is_enum_v<T>) {
            int value = int(record);
            Member("value__", value);
            const Entry& entry = m_catalogue.Get(typeid(T));
            Require(value >= entry.first && value <= entry.last, "an enumeration value out of range");
            record = T(value);
        } else if constexpr (requires { record.Members(*this); }) {
            record.Members(*this);
        } else {
            Members(*this, record);
        }
    }

    void Walk(Comparer&) {}

    template <class T>
    void Walk(Pair<T>& pair) {
        Member("key", pair.key);
        Member("value", pair.value);
    }

    template <class T>
    void Walk(ListView<T>& list) {
        int size = int(list.items.size());
        int version = 0;
        Member("_items", list.items);
        Member("_size", size);
        Member("_version", version);
        Require(size >= 0 && std::size_t(size) <= list.items.size(), "a list longer than its array");
        list.items.resize(std::size_t(size));
    }

    template <class T, class Less>
    void Walk(Dictionary<T, Less>& dictionary) {
        std::vector<Pair<T>> pairs;
        if (!m_isReading) {
            for (const auto& [key, value] : dictionary) pairs.push_back({key, value});
            int version = 0;
            Comparer comparer;
            int hashSize = int(pairs.size());
            Member("Version", version);
            Member("Comparer", comparer);
            Member("HashSize", hashSize);
        }
        Member("KeyValuePairs", pairs);
        if (!m_isReading) return;
        dictionary.clear();
        for (Pair<T>& pair : pairs) dictionary.insert_or_assign(std::move(pair.key), std::move(pair.value));
    }

    template <class T>
    static bool IsPair(const T&) {
        return false;
    }
    template <class T>
    static bool IsPair(const Pair<T>&) {
        return true;
    }

    // Writing.

    static NrbfValue Encode(bool value) { return value; }
    static NrbfValue Encode(int value) { return value; }
    static NrbfValue Encode(float value) { return value; }
    static NrbfValue Encode(DateTime value) { return value; }
    NrbfValue Encode(std::string& text);
    NrbfValue Encode(Bytes& bytes);
    NrbfValue Encode(Boxed& boxed);

    template <class T>
    NrbfValue Encode(std::optional<T>& record) {
        return record ? Encode(*record) : NrbfValue();
    }

    template <class T>
    NrbfValue Encode(std::shared_ptr<T>& record) {
        if (!record) return {};
        if (const auto known = m_written.find(record.get()); known != m_written.end()) return known->second;
        return m_written[record.get()] = Encode(*record);
    }

    template <class T>
    NrbfValue Encode(std::vector<T>& items) {
        std::vector<NrbfValue> values;
        values.reserve(items.size());
        for (auto&& item : items) {
            if constexpr (std::is_same_v<T, bool>)
                values.emplace_back(bool(item));
            else
                values.push_back(Encode(item));
        }
        return m_graph.Add({.kind = NrbfNode::Kind::Array, .elementType = TypeOf<T>(), .values = std::move(values)});
    }

    template <class T>
    NrbfValue Encode(T& record) {
        const Frame outer = BeginWriting(typeid(record), &Archive::TypeOf<T>, IsPair(record));
        Walk(record);
        return std::exchange(m_frame, outer).node;
    }

    /// Starts a record and gives the frame to go back to.
    Frame BeginWriting(std::type_index type, NrbfType (Archive::*declaredType)() const, bool isPair);
    void Declare(std::string_view name, NrbfType type);
    void Append(NrbfValue value);

    // Reading.

    template <class T>
    static T Primitive(const NrbfValue& value) {
        if (const T* primitive = std::get_if<T>(&value)) return *primitive;
        throw NrbfError("a member of the wrong type");
    }

    static void Decode(const NrbfValue& value, bool& member) { member = Primitive<bool>(value); }
    static void Decode(const NrbfValue& value, int& member) { member = Primitive<int>(value); }
    static void Decode(const NrbfValue& value, DateTime& member) { member = Primitive<DateTime>(value); }
    static void Decode(const NrbfValue& value, float& member);
    void Decode(const NrbfValue& value, std::string& text);
    void Decode(const NrbfValue& value, Bytes& bytes);
    void Decode(const NrbfValue& value, Boxed& boxed);

    template <class T>
    void Decode(const NrbfValue& value, std::optional<T>& record) {
        if (IsNull(value)) return record.reset();
        Decode(value, record ? *record : record.emplace());
    }

    template <class T>
    void Decode(const NrbfValue& value, std::shared_ptr<T>& record) {
        if (IsNull(value)) return record.reset();
        const Entry& entry = m_catalogue.Get(ClassNameOf(value));
        Require(entry.root == typeid(T) && entry.create, "a record of the wrong class");
        const NrbfNodeId id = std::get<NrbfNodeId>(value);
        if (!m_built.contains(id)) {
            // Known only once it is whole, so that a cycle ends at the depth limit and never owns itself.
            const std::shared_ptr<void> built = entry.create();
            WalkNode(value, *std::static_pointer_cast<T>(built));
            m_built[id] = built;
        }
        record = std::static_pointer_cast<T>(m_built[id]);
    }

    template <class T>
    void Decode(const NrbfValue& value, std::vector<T>& items) {
        items.clear();
        if (IsNull(value)) return;
        for (const NrbfValue& element : Visit(value, NrbfNode::Kind::Array).values) {
            T item{};
            Decode(element, item);
            items.push_back(std::move(item));
        }
    }

    template <class T>
    void Decode(const NrbfValue& value, T& record) {
        if (IsNull(value)) return;
        Require(IsOfType(value, TypeOf<T>()), "a record of the wrong class");
        WalkNode(value, record);
    }

    template <class T>
    void WalkNode(const NrbfValue& value, T& record) {
        const Frame outer = BeginReading(value);
        Walk(record);
        m_frame = outer;
    }

    static bool IsNull(const NrbfValue& value) { return std::holds_alternative<std::monostate>(value); }
    /// The node behind a value, which must be of that kind. Its size is charged to the budget.
    const NrbfNode& Visit(const NrbfValue& value, NrbfNode::Kind kind);
    std::string_view ClassNameOf(const NrbfValue& value);
    bool IsOfType(const NrbfValue& value, const NrbfType& type);
    Frame BeginReading(const NrbfValue& value);
    const NrbfValue* Find(std::string_view name) const;

    const RecordCatalogue& m_catalogue;
    bool m_isReading = false;
    NrbfGraph m_graph;
    Frame m_frame;

    std::unordered_map<std::type_index, ClassUse> m_classIndices;
    std::unordered_map<const void*, NrbfValue> m_written;

    std::map<NrbfNodeId, std::shared_ptr<void>> m_built;
    /// What may still be copied out of the graph: a small file must not unfold into a huge record by referring
    /// to the same string or array over and over.
    std::size_t m_budget = 0;
};

}
