/*
 * Parses a stream in one forward pass into an NrbfGraph. Read takes the header, then hands each
 * top-level record to ReadNode, which goes through ReadMembers or ReadElements to ReadSlot, and
 * from there back to ReadNode for nested records. References may point forward, so they are
 * collected and filled in after the last record. Two budgets, the nesting depth and m_valuesLeft,
 * keep small input from causing deep recursion or huge allocations. What breaks the format ends in
 * an NrbfError.
 */
#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace Engine {
namespace {

using Record = NrbfRecordType;
using TypeKind = NrbfType::Kind;

// Bounds the recursion and so the stack. Objects linked by references do not nest, so a long chain
// of them may pass.
constexpr int MAX_DEPTH = 64;
constexpr std::size_t MAX_CLASS_MEMBERS = 1024;
/// A run of nulls costs next to no bytes, so a stream may hold this many values more than it has bytes.
constexpr std::size_t SPARE_VALUES = 1 << 16;

void Check(bool condition, const char* fault) {
    if (!condition) throw NrbfError(fault);
}

// Serves one stream: Read moves the graph out, and the library names are views into the bytes,
// which must outlive the reader.
class Reader {
public:
    explicit Reader(ByteView bytes) : m_rest(bytes), m_valuesLeft(bytes.size() + SPARE_VALUES) {}

    NrbfGraph Read() && {
        const std::int32_t rootId = ReadHeader();
        for (Record record = TakeRecordType(); record != Record::MessageEnd; record = TakeRecordType())
            ReadNode(record, 0);
        // Node ids are indices, so they still hold after the node vector has grown.
        for (const Reference& reference : m_references)
            m_graph[reference.owner].values[reference.slot] = Resolve(reference.objectId);
        m_graph.root = Resolve(rootId);
        return std::move(m_graph);
    }

private:
    struct Reference {
        NrbfNodeId owner;
        std::size_t slot;
        std::int32_t objectId;
    };

    ByteView TakeBytes(std::size_t count) {
        Check(count <= m_rest.size(), "the stream ends too early");
        const ByteView taken = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        Check(count >= 0, "negative count");
        return std::size_t(count);
    }

    // The length comes in groups of seven bits, lowest first, with the top bit set on all but the
    // last byte: AC 02 is 0x2C plus 2 << 7, or 300. At most five bytes are read; they can carry 35
    // bits, hence the 64-bit length.
    std::string_view TakeString() {
        std::uint64_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto part = Take<std::uint8_t>();
            length |= std::uint64_t(part & 0x7F) << shift;
            if (part < 0x80) return AsText(TakeBytes(length));
        }
        throw NrbfError("overlong string length");
    }

    /// A library may be declared in front of any record.
    Record TakeRecordType() {
        auto record = Take<Record>();
        for (; record == Record::BinaryLibrary; record = Take<Record>()) {
            const auto id = Take<std::int32_t>();
            const std::string_view name = TakeString();
            Check(name.size() <= 256, "overlong library name");  // every class keeps a copy
            m_libraries[id] = name;
        }
        return record;
    }

    std::string_view TakeLibrary() {
        const auto found = m_libraries.find(Take<std::int32_t>());
        Check(found != m_libraries.end(), "unknown library");
        return found->second;
    }

    std::int32_t ReadHeader() {
        Check(Take<Record>() == Record::SerializedStreamHeader, "not an MS-NRBF stream");
        const auto rootId = Take<std::int32_t>();
        Take<std::int32_t>();
        Check(Take<std::int32_t>() == NRBF_MAJOR_VERSION, "unknown format version");
        Check(Take<std::int32_t>() == NRBF_MINOR_VERSION, "unknown format version");
        return rootId;
    }

    NrbfNodeId Resolve(std::int32_t objectId) const {
        const auto found = m_objects.find(objectId);
        Check(found != m_objects.end(), "reference to an object that is not in the stream");
        return found->second;
    }

    // Records and arrays are defined before their contents are read, so a nested ClassWithId can
    // already name the record around it.
    NrbfNodeId Define(std::int32_t objectId, NrbfNode node) {
        const NrbfNodeId id = m_graph.Add(std::move(node));
        Check(m_objects.emplace(objectId, id).second, "two objects with one id");
        return id;
    }

    NrbfNodeId ReadNode(Record record, int depth) {
        Check(depth <= MAX_DEPTH, "records are nested too deep");
        const auto id = Take<std::int32_t>();
        switch (record) {
        case Record::BinaryObjectString: return Define(id, {.bytes = std::string(TakeString())});
        case Record::ClassWithId: return ReadMembers(id, TakeEarlierClass(), depth);
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return ReadMembers(id, ReadClass(record), depth);
        case Record::ArraySingleObject: return ReadElements(id, TakeCount(), {TypeKind::Object}, depth);
        case Record::ArraySingleString: return ReadElements(id, TakeCount(), {TypeKind::String}, depth);
        case Record::ArraySinglePrimitive: {
            // Taken in a statement of its own, as the order in which arguments are evaluated is
            // unspecified and the length stands before the type.
            const std::size_t length = TakeCount();
            return ReadElements(id, length, ReadType(TypeKind::Primitive), depth);
        }
        case Record::BinaryArray: {
            const std::size_t length = ReadArrayShape();
            return ReadElements(id, length, ReadType(Take<TypeKind>()), depth);
        }
        default: throw NrbfError("unexpected record type");
        }
    }

    std::size_t TakeEarlierClass() {
        const NrbfNode& earlier = m_graph[Resolve(Take<std::int32_t>())];
        // Other nodes have a classIndex of 0 too, which would pass for the first class.
        Check(earlier.kind == NrbfNode::Kind::Record, "metadata of something that is no class");
        return earlier.classIndex;
    }

    std::size_t ReadClass(Record record) {
        NrbfClass type{std::string(TakeString())};
        const std::size_t count = TakeCount();
        // Each name takes at least its length byte, so a count above the remaining bytes must be
        // false. This is tested before the resize allocates.
        Check(count <= std::min(MAX_CLASS_MEMBERS, m_rest.size()), "too many members");
        type.members.resize(count);
        for (auto& member : type.members) member.name = TakeString();
        // Without declared types the members stay of kind Object, and ReadSlot expects a record
        // for each.
        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            // All the kinds come first, then the details of those that have some, so one loop
            // cannot do both. For an Int32 and a String member the bytes are 0, 1, 8.
            for (auto& member : type.members) member.type.kind = Take<TypeKind>();
            for (auto& member : type.members) member.type = ReadType(member.type.kind);
        }
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes)
            type.library = TakeLibrary();
        m_graph.classes.push_back(std::move(type));
        return m_graph.classes.size() - 1;
    }

    NrbfType ReadType(TypeKind kind) {
        Check(kind <= TypeKind::PrimitiveArray, "unknown member type");
        NrbfType type{kind};
        if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray) type.primitive = Take<NrbfPrimitive>();
        if (kind == TypeKind::SystemClass || kind == TypeKind::Class) type.className = TakeString();
        // The library must be known, but NrbfType has no place to keep it.
        if (kind == TypeKind::Class) TakeLibrary();
        return type;
    }

    /// Gives the number of elements: an array of several dimensions is read as a flat one.
    std::size_t ReadArrayShape() {
        const auto shape = Take<NrbfArrayShape>();
        const std::size_t rank = TakeCount();
        Check(shape <= NrbfArrayShape::RectangularOffset && rank >= 1, "unknown array shape");
        std::size_t length = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            length *= TakeCount();
            // Tested after each factor rather than at the end, when the product could have
            // overflowed. A 2 by 3 array gives 6.
            Check(length <= m_valuesLeft, "array longer than the stream");
        }
        // These shapes add a lower bound for each dimension, which is skipped.
        if (shape >= NrbfArrayShape::SingleOffset) TakeBytes(rank * sizeof(std::int32_t));
        return length;
    }

    NrbfNodeId ReadMembers(std::int32_t objectId, std::size_t classIndex, int depth) {
        const NrbfNodeId id = Define(objectId, {.kind = NrbfNode::Kind::Record, .classIndex = classIndex});
        const std::size_t count = m_graph.classes[classIndex].members.size();
        AllocateValues(id, count);
        // ReadSlot tells how far to advance, since one record can stand for several nulls. The
        // class is looked up afresh each round, as nested records can move the vector.
        for (std::size_t slot = 0; slot < count;)
            slot += ReadSlot(id, slot, m_graph.classes[classIndex].members[slot].type, depth);
        return id;
    }

    NrbfNodeId ReadElements(std::int32_t objectId, std::size_t length, const NrbfType& type, int depth) {
        // Bytes are kept as one string. They need no share of m_valuesLeft, as each element takes
        // a byte of the stream.
        if (type.kind == TypeKind::Primitive && type.primitive == NrbfPrimitive::Byte) {
            const std::string_view bytes = AsText(TakeBytes(length));
            return Define(objectId, {.kind = NrbfNode::Kind::ByteArray, .bytes = std::string(bytes)});
        }
        const NrbfNodeId id = Define(objectId, {.kind = NrbfNode::Kind::Array, .elementType = type});
        AllocateValues(id, length);
        for (std::size_t slot = 0; slot < length;) slot += ReadSlot(id, slot, type, depth);
        return id;
    }

    // What is taken is never given back, so the values of all nodes together stay within the
    // budget: a 100-byte stream may hold 65,636. Checking before the resize stops a false count
    // from allocating.
    void AllocateValues(NrbfNodeId id, std::size_t count) {
        Check(count <= m_valuesLeft, "more values than the stream can hold");
        m_valuesLeft -= count;
        m_graph[id].values.resize(count);
    }

    /// Gives the number of slots filled. Reading a nested record moves the graph's nodes and classes, so `type`
    /// is not looked at afterwards.
    std::size_t ReadSlot(NrbfNodeId owner, std::size_t slot, const NrbfType& type, int depth) {
        NrbfValue value;
        if (type.kind == TypeKind::Primitive) {
            value = ReadPrimitive(type.primitive);
        } else {
            const std::size_t slotsLeft = m_graph[owner].values.size() - slot;
            switch (const Record record = TakeRecordType()) {
            case Record::ObjectNull: break;
            // The slots are null already from AllocateValues, so it is enough to skip them.
            case Record::ObjectNullMultiple256: return NullRun(Take<std::uint8_t>(), slotsLeft);
            case Record::ObjectNullMultiple: return NullRun(TakeCount(), slotsLeft);
            case Record::MemberReference: m_references.push_back({owner, slot, Take<std::int32_t>()}); break;
            case Record::MemberPrimitiveTyped: value = ReadPrimitive(Take<NrbfPrimitive>()); break;
            default: value = ReadNode(record, depth + 1);
            }
        }
        m_graph[owner].values[slot] = value;
        return 1;
    }

    static std::size_t NullRun(std::size_t count, std::size_t slotsLeft) {
        // An empty run would not advance the caller's loop, and one too long would pass the end of
        // the owner's values.
        Check(count >= 1 && count <= slotsLeft, "run of nulls of the wrong length");
        return count;
    }

    NrbfValue ReadPrimitive(NrbfPrimitive type) {
        switch (type) {
        case NrbfPrimitive::Boolean: return Take<std::uint8_t>() != 0;
        case NrbfPrimitive::Int32: return Take<std::int32_t>();
        case NrbfPrimitive::Single: return Take<float>();
        // The top two bits tell the clock and are dropped; DateTime clamps the rest.
        case NrbfPrimitive::DateTime: return DateTime(std::int64_t(Take<std::uint64_t>() & NRBF_TICKS_MASK));
        // The ones that lead the first UTF-8 byte tell the length. C3 has two, so one more byte
        // follows; ASCII has none, and max turns the -1 into 0.
        case NrbfPrimitive::Char: TakeBytes(std::size_t(std::max(std::countl_one(Take<std::uint8_t>()) - 1, 0))); break;
        case NrbfPrimitive::Decimal: TakeString(); break;
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte: TakeBytes(1); break;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16: TakeBytes(2); break;
        case NrbfPrimitive::UInt32: TakeBytes(4); break;
        case NrbfPrimitive::Double:
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::TimeSpan: TakeBytes(8); break;
        default: throw NrbfError("unknown primitive type");
        }
        return {};
    }

    ByteView m_rest;
    std::size_t m_valuesLeft;
    NrbfGraph m_graph;
    // Ordered maps, because a hostile stream chooses the keys.
    std::map<std::int32_t, NrbfNodeId> m_objects;
    std::map<std::int32_t, std::string_view> m_libraries;
    std::vector<Reference> m_references;
};

}

// The graph holds copies of all names and text, so the bytes may be freed afterwards.
NrbfGraph ReadNrbf(ByteView bytes) {
    return Reader(bytes).Read();
}

}
