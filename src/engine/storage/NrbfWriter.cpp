/*
 * Serialises a graph of nodes into one byte stream, beginning at the root. Write emits the header
 * and the library records, then drains a queue: WriteNode writes a top-level record, and its
 * values reach WriteValue, which writes them in place or leaves a reference and queues the target.
 * One counter, m_nextId, hands out the ids of objects and libraries alike, and the id tables tell
 * what has been numbered before. Write ends by moving the buffer out, so a Writer serves for one
 * call.
 */
#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

#include <cstring>
#include <deque>
#include <map>
#include <utility>

namespace Engine {
namespace {

using Record = NrbfRecordType;
using TypeKind = NrbfType::Kind;

/// Writes breadth first, as the format wants: an array or a class instance is a top-level record that members
/// refer to, while strings and value records stand where they are first used.
class Writer {
public:
    explicit Writer(const NrbfGraph& graph)
        : m_graph(graph), m_objectIds(graph.nodes.size()), m_metadataIds(graph.classes.size()) {}

    Bytes Write() && {
        Put(Record::SerializedStreamHeader);
        // Enqueue gives the root id 1 here, so the header can name it before its record exists.
        Put(Enqueue(m_graph.root));
        Put(std::int32_t(-1));
        Put(NRBF_MAJOR_VERSION);
        Put(NRBF_MINOR_VERSION);
        WriteLibraries();
        // Writing a node can append others, so the loop runs until every node reached by reference
        // has its record. Cycles end because Enqueue queues a node only once.
        for (; !m_queue.empty(); m_queue.pop_front()) WriteNode(m_queue.front());
        Put(Record::MessageEnd);
        return std::move(m_bytes);
    }

private:
    template <class T>
    void Put(T value) {
        // The argument's type decides how many bytes go out, which is why callers cast to a fixed
        // width first. The bytes are copied in the machine's own order, and the format is
        // little-endian.
        m_bytes.resize(m_bytes.size() + sizeof value);
        std::memcpy(m_bytes.data() + m_bytes.size() - sizeof value, &value, sizeof value);
    }

    void PutCount(std::size_t count) { Put(std::int32_t(count)); }

    void PutString(std::string_view text) {
        std::size_t length = text.size();
        // The length counts bytes and goes out seven bits at a time, lowest first, with the high
        // bit set while more follow. A length of 300 becomes 0xAC, 0x02.
        for (; length >= 0x80; length >>= 7) Put(std::uint8_t(length | 0x80));
        Put(std::uint8_t(length));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }

    std::int32_t& ObjectId(NrbfNodeId node) { return m_objectIds[std::size_t(node)]; }

    // The first call numbers the node and queues it; later calls just return the same id. That
    // lets several members share a node, or a node refer to itself.
    std::int32_t Enqueue(NrbfNodeId node) {
        if (ObjectId(node) == 0) {
            ObjectId(node) = m_nextId++;
            m_queue.push_back(node);
        }
        return ObjectId(node);
    }

    void WriteLibraries() {
        for (const NrbfClass& type : m_graph.classes) {
            // The id is tried out in emplace but used up only when the library is new. The map's
            // keys are views, so the names in the graph must stay put while writing. WriteClass
            // relies on all libraries being listed before the first class.
            if (type.library.empty() || !m_libraryIds.emplace(type.library, m_nextId).second) continue;
            if (m_libraryIds.size() == 1) m_firstLibraryId = m_nextId;
            Put(Record::BinaryLibrary);
            Put(m_nextId++);
            PutString(type.library);
        }
    }

    void WriteNode(NrbfNodeId id) {
        const NrbfNode& node = m_graph[id];
        switch (node.kind) {
        case NrbfNode::Kind::String:
            Put(Record::BinaryObjectString);
            Put(ObjectId(id));
            return PutString(node.bytes);
        case NrbfNode::Kind::ByteArray:
            WriteArrayHeader(ObjectId(id), {TypeKind::Primitive, NrbfPrimitive::Byte}, node.bytes.size());
            m_bytes.insert(m_bytes.end(), node.bytes.begin(), node.bytes.end());
            return;
        case NrbfNode::Kind::Array:
            WriteArrayHeader(ObjectId(id), node.elementType, node.values.size());
            return WriteElements(node);
        case NrbfNode::Kind::Record: return WriteRecord(ObjectId(id), node);
        }
    }

    void WriteRecord(std::int32_t id, const NrbfNode& node) {
        const NrbfClass& type = m_graph.classes[node.classIndex];
        // Only the first record of a class carries its names and types; later ones name the id of
        // that first record instead.
        if (const std::int32_t metadataId = m_metadataIds[node.classIndex]) {
            Put(Record::ClassWithId);
            Put(id);
            Put(metadataId);
        } else {
            // Noted before the values are written, because a value written in place may be of the
            // same class and must already find this id.
            m_metadataIds[node.classIndex] = id;
            WriteClass(id, type);
        }
        // Values are matched to members by position, so a node must not hold more values than its
        // class has members.
        for (std::size_t i = 0; i < node.values.size(); ++i) WriteValue(type.members[i].type, node.values[i]);
    }

    void WriteClass(std::int32_t id, const NrbfClass& type) {
        const bool isSystem = type.library.empty();
        Put(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        Put(id);
        PutString(type.name);
        PutCount(type.members.size());
        // The format wants all names, then all kinds, then all details, hence three passes. Kinds
        // without details add nothing to the last: an Int32 and a String member give two kinds but
        // one detail.
        for (const auto& member : type.members) PutString(member.name);
        for (const auto& member : type.members) Put(member.type.kind);
        for (const auto& member : type.members) WriteTypeDetails(member.type);
        if (!isSystem) Put(m_libraryIds.at(type.library));
    }

    void WriteTypeDetails(const NrbfType& type) {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Put(type.primitive);
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) PutString(type.className);
        if (type.kind == TypeKind::Class) Put(m_firstLibraryId);
    }

    void WriteArrayHeader(std::int32_t id, const NrbfType& element, std::size_t length) {
        // Arrays of primitives, strings and objects have short records of their own. Any other
        // element kind takes the general record, which also states the shape, the rank of 1 and
        // the kind.
        const Record record = element.kind == TypeKind::Primitive ? Record::ArraySinglePrimitive
                              : element.kind == TypeKind::String  ? Record::ArraySingleString
                              : element.kind == TypeKind::Object  ? Record::ArraySingleObject
                                                                  : Record::BinaryArray;
        Put(record);
        Put(id);
        if (record == Record::BinaryArray) {
            Put(NrbfArrayShape::Single);
            PutCount(1);
        }
        PutCount(length);
        if (record == Record::BinaryArray) Put(element.kind);
        // This adds the primitive type for a primitive array and nothing for strings or objects.
        WriteTypeDetails(element);
    }

    // Runs of nulls are gathered and written as one record just before the next real value, or at
    // the end. Three nulls, a string and a null give a run of 3, the string and a single null.
    void WriteElements(const NrbfNode& array) {
        std::size_t nulls = 0;
        for (const NrbfValue& value : array.values) {
            if (std::holds_alternative<std::monostate>(value)) {
                ++nulls;
                continue;
            }
            WriteNulls(std::exchange(nulls, 0));
            WriteValue(array.elementType, value);
        }
        WriteNulls(nulls);
    }

    // Picks the shortest record for the run: 255 still fits the one-byte count, 256 needs the
    // four-byte one. A count of zero writes nothing, so callers need not check.
    void WriteNulls(std::size_t count) {
        if (count == 1) {
            Put(Record::ObjectNull);
        } else if (count > 255) {
            Put(Record::ObjectNullMultiple);
            PutCount(count);
        } else if (count > 0) {
            Put(Record::ObjectNullMultiple256);
            Put(std::uint8_t(count));
        }
    }

    void WriteValue(const NrbfType& declared, const NrbfValue& value) {
        // A member declared as primitive has its type in the class record, so the bare bits
        // suffice. Anywhere else, such as an Int32 in an Object member, the record type and
        // primitive type must come first for the reader to know what follows.
        const auto primitive = [&](NrbfPrimitive type, auto bits) {
            if (declared.kind != TypeKind::Primitive) {
                Put(Record::MemberPrimitiveTyped);
                Put(type);
            }
            Put(bits);
        };
        if (const auto* flag = std::get_if<bool>(&value)) return primitive(NrbfPrimitive::Boolean, *flag);
        if (const auto* number = std::get_if<std::int32_t>(&value)) return primitive(NrbfPrimitive::Int32, *number);
        if (const auto* number = std::get_if<float>(&value)) return primitive(NrbfPrimitive::Single, *number);
        if (const auto* time = std::get_if<DateTime>(&value))
            return primitive(NrbfPrimitive::DateTime, std::uint64_t(time->Ticks()) | NRBF_LOCAL_TIME);
        if (const auto* node = std::get_if<NrbfNodeId>(&value)) return WriteNodeOrReference(*node);
        WriteNulls(1);
    }

    void WriteNodeOrReference(NrbfNodeId id) {
        const NrbfNode& node = m_graph[id];
        // A value node is written out again at each use, a string only at its first; a later use
        // of the string finds its id and becomes a reference.
        if (node.isValue || (node.kind == NrbfNode::Kind::String && ObjectId(id) == 0)) {
            // An id that nothing can refer to is negative.
            ObjectId(id) = node.isValue ? -m_nextId++ : m_nextId++;
            return WriteNode(id);
        }
        Put(Record::MemberReference);
        Put(Enqueue(id));
    }

    const NrbfGraph& m_graph;
    Bytes m_bytes;
    std::deque<NrbfNodeId> m_queue;
    std::vector<std::int32_t> m_objectIds;    ///< per node; 0 until it has one
    std::vector<std::int32_t> m_metadataIds;  ///< per class, the id of the first record of it
    std::map<std::string_view, std::int32_t> m_libraryIds;
    std::int32_t m_firstLibraryId = 0;
    std::int32_t m_nextId = 1;
};

}

Bytes WriteNrbf(const NrbfGraph& graph) {
    return Writer(graph).Write();
}

}
