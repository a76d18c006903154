#pragma once

#include "engine/storage/Bytes.h"
#include "engine/storage/DateTime.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// Object graphs in the published binary format MS-NRBF. This layer knows no C++ class; Archive.h maps records
/// onto it.
namespace Engine {

/// A stream is damaged, or does not hold what the reader expects.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member, or of the elements of an array.
struct NrbfType {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };

    Kind kind = Kind::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None;  ///< for Primitive and PrimitiveArray
    std::string className = {};                     ///< for SystemClass and Class
};

struct NrbfClass {
    struct Member {
        std::string name;
        NrbfType type;
    };

    std::string name;
    std::string library = {};  ///< empty for a class of the format's system library
    std::vector<Member> members = {};
};

/// An index into NrbfGraph::nodes.
enum class NrbfNodeId : std::size_t {};

/// Null (monostate), a primitive or a node. Primitives of other types are read over and come out as null.
using NrbfValue = std::variant<std::monostate, bool, std::int32_t, float, DateTime, NrbfNodeId>;

struct NrbfNode {
    enum class Kind : std::uint8_t { String, ByteArray, Array, Record };

    Kind kind = Kind::String;
    /// A record of a value type, which is written in place instead of being referred to.
    bool isValue = false;
    std::size_t classIndex = 0;          ///< Record
    NrbfType elementType = {};           ///< Array
    std::vector<NrbfValue> values = {};  ///< a record's members in the order of its class, or an array's elements
    std::string bytes = {};              ///< String (UTF-8) and ByteArray
};

struct NrbfGraph {
    std::vector<NrbfClass> classes;
    std::vector<NrbfNode> nodes;
    NrbfNodeId root{};

    const NrbfNode& operator[](NrbfNodeId id) const { return nodes[std::size_t(id)]; }
    NrbfNode& operator[](NrbfNodeId id) { return nodes[std::size_t(id)]; }

    NrbfNodeId Add(NrbfNode node) {
        nodes.push_back(std::move(node));
        return NrbfNodeId(nodes.size() - 1);
    }
};

/// Writes what is reachable from the root. Declared types of kind Class are taken to be of the first library.
Bytes WriteNrbf(const NrbfGraph& graph);

/// Safe on any input: time and memory are bounded by the number of bytes, and every node id in the result is
/// valid (cycles are possible). Throws NrbfError.
NrbfGraph ReadNrbf(ByteView bytes);

}
