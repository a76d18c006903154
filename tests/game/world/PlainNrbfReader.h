/*
 * Parses a whole stream in one pass from front to back and gives back its class layouts and a
 * count of its objects, while the values themselves are only checked and skipped. Read handles the
 * header, then passes each record to Object, which descends through Values or Elements into Value,
 * and Value goes back to Object for nested records. What the records declare is gathered in shared
 * tables of libraries, metadata and ids, which later records look up. The first broken rule throws
 * std::runtime_error, so a Stream that is returned has met them all.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// A second reader of MS-NRBF, written from the published description of the format and sharing nothing with the
/// game's. It is strict where the game's is lenient, and so shows whether another program could read our files: every
/// record must be one that the format defines and stand where it may, every value must fit its declared type, every
/// library and class must be declared before it is used, every reference must be resolved, and nothing may follow the
/// end of the message.
namespace PlainNrbf {

struct Member {
    std::string name;
    std::string type;  ///< "Int32", "Single[]", "String", "Object", or a class name
};

struct Class {
    std::string name;
    std::string library;  ///< empty for a class of the system library
    std::vector<Member> members;
};

struct Stream {
    std::vector<Class> classes;  ///< in the order of their first record
    // Counts each id that is defined, so strings and arrays are included, as are objects that
    // reuse an earlier class and thus add nothing to classes.
    int objects = 0;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    Stream Read() {
        Expect(Byte() == 0, "the stream starts with its header");
        const std::int32_t root = Int();
        Int();
        Expect(Int() == 1 && Int() == 0, "version 1.0");
        for (int record = Record(); record != MESSAGE_END; record = Record()) Object(record);
        Expect(m_at == m_bytes.size(), "nothing follows the end of the message");
        // References are checked only here because one may point forward to an object that stands
        // later in the stream.
        for (const std::int32_t id : m_referenced) Expect(m_defined.contains(id), "every reference is resolved");
        Expect(m_classIds.contains(root), "the root is a class record");
        // Moves the result out, so a reader is good for one Read only; the free function below
        // makes a new one for each stream.
        return std::move(m_stream);
    }

private:
    static constexpr int MESSAGE_END = 11;
    static constexpr int NULL_RUN = -1;
    // The enumerators stand in the order of the stream's own type codes, 0 to 7, because
    // TypeDetails casts the byte straight to Kind. Value also compares by that order: the kinds
    // from ObjectArray on are arrays.
    enum Kind : std::uint8_t {
        Primitive,
        String,
        ObjectKind,
        SystemClass,
        ClassKind,
        ObjectArray,
        StringArray,
        PrimitiveArray
    };

    struct Type {
        Kind kind = ObjectKind;
        std::uint8_t primitive = 0;
        std::string name;
    };

    static void Expect(bool condition, const char* rule) {
        if (!condition) throw std::runtime_error(std::string("not MS-NRBF: ") + rule);
    }

    const std::uint8_t* Take(std::size_t count) {
        // m_at never passes the size, so the subtraction cannot wrap below zero, and a length that
        // is too large is refused before the position moves.
        Expect(count <= m_bytes.size() - m_at, "no record runs past the end");
        m_at += count;
        return m_bytes.data() + m_at - count;
    }
    std::uint8_t Byte() { return *Take(1); }
    std::int32_t Int() {
        std::int32_t value;
        std::memcpy(&value, Take(4), 4);
        return value;
    }
    std::string Text() {
        std::uint32_t length = 0;
        // Each byte gives seven bits, lowest first, and a set top bit means that another follows.
        // The bytes 0x96 0x01 give 22 + (1 << 7) = 150.
        for (int shift = 0;; shift += 7) {
            Expect(shift < 35, "a length takes at most five bytes");
            const std::uint8_t part = Byte();
            length |= std::uint32_t(part & 0x7F) << shift;
            if (part < 0x80) break;
        }
        const auto* text = reinterpret_cast<const char*>(Take(length));
        return {text, length};
    }

    /// The next record, after any libraries.
    int Record() {
        int record = Byte();
        for (; record == 12; record = Byte()) {
            const std::int32_t id = Int();
            Expect(m_libraries.emplace(id, Text()).second, "a library is declared once");
        }
        return record;
    }

    void Define(std::int32_t id) {
        Expect(id != 0 && m_defined.insert(id).second, "object ids are unique and not 0");
        ++m_stream.objects;
    }

    /// A record that stands for an object: at the top level, or in place of a value.
    void Object(int record) {
        switch (record) {
        case 1: return ClassWithId();
        case 2:
        case 3:
        case 4:
        case 5: return ClassRecord(record);
        case 6:
            Define(Int());
            Text();
            return;
        case 7: return BinaryArray();
        case 15: return SinglePrimitiveArray();
        case 16: return SingleArray({ObjectArray});
        case 17: return SingleArray({StringArray});
        // Also catches an end of message inside a value: Value lets record 11 through where any
        // object may stand, and it fails here.
        default: Expect(false, "only the defined records stand for objects");
        }
    }

    std::string Library() {
        const auto found = m_libraries.find(Int());
        Expect(found != m_libraries.end(), "a library is declared before it is used");
        return found->second;
    }

    Type TypeDetails(std::uint8_t kind) {
        Expect(kind <= PrimitiveArray, "a known type");
        Type type{Kind(kind)};
        if (kind == Primitive || kind == PrimitiveArray) {
            type.primitive = Byte();
            Expect(type.primitive >= 1 && type.primitive <= 16 && type.primitive != 4, "a primitive type");
        }
        if (kind == SystemClass || kind == ClassKind) type.name = Text();
        if (kind == ClassKind) Library();
        return type;
    }

    void ClassRecord(int record) {
        const std::int32_t id = Int();
        // The reference points into the vector, which nested class records may enlarge and so
        // move. It is therefore not used once Values has been called.
        Class& type = m_stream.classes.emplace_back(Class{Text()});
        const std::int32_t count = Int();
        // Each member name takes at least one byte, so a larger count cannot be true; it is
        // refused before memory is set aside for it.
        Expect(count >= 0 && count <= std::int32_t(m_bytes.size()), "a plausible member count");
        std::vector<Type> types(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) type.members.push_back({Text()});
        // Records 2 and 3 carry no types: their members keep an empty type name and are read as
        // places where any object may stand.
        if (record >= 4) {
            std::vector<std::uint8_t> kinds;
            // The type codes of all the members come first and their details after them, so the
            // two loops cannot be joined.
            for (std::int32_t i = 0; i < count; ++i) kinds.push_back(Byte());
            for (std::int32_t i = 0; i < count; ++i) type.members[i].type = Spell(types[i] = TypeDetails(kinds[i]));
        }
        if (record == 3 || record == 5) type.library = Library();
        // Stored before the values are read, so a member of this object can hold another object of
        // the same class by way of ClassWithId.
        m_metadata[id] = types;
        Values(id, types);
    }

    void ClassWithId() {
        const std::int32_t id = Int();
        const auto found = m_metadata.find(Int());
        Expect(found != m_metadata.end(), "reused metadata comes from an earlier class record");
        const std::vector<Type> types = found->second;
        Values(id, types);
    }

    void Values(std::int32_t id, const std::vector<Type>& types) {
        Define(id);
        m_classIds.insert(id);
        for (const Type& type : types) Expect(Value(type, false) != NULL_RUN, "no run of nulls among members");
    }

    void BinaryArray() {
        Define(Int());
        const std::uint8_t shape = Byte();
        const std::int32_t rank = Int();
        Expect(shape <= 5 && rank >= 1 && rank <= 32, "a known array shape");
        std::int64_t length = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t size = Int();
            Expect(size >= 0, "no negative length");
            length *= size;
            // Tested after each dimension, so the product stays small enough for the next one not
            // to overflow. It may exceed the byte count, because a run of nulls covers many
            // elements in few bytes.
            Expect(length <= std::int64_t(m_bytes.size()) * 256, "a plausible length");
        }
        if (shape >= 3) Take(4 * std::size_t(rank));
        Elements(TypeDetails(Byte()), length);
    }

    void SinglePrimitiveArray() {
        Define(Int());
        const std::int32_t length = Int();
        Expect(length >= 0, "no negative length");
        Elements({Primitive, TypeDetails(PrimitiveArray).primitive}, length);
    }

    void SingleArray(const Type& element) {
        Define(Int());
        const std::int32_t length = Int();
        Expect(length >= 0, "no negative length");
        Elements({element.kind == ObjectArray ? ObjectKind : String}, length);
    }

    void Elements(const Type& element, std::int64_t length) {
        // The loop head has no step, since one record may fill several places. With a length of 5,
        // one value and a run of four nulls bring i to 1 and then to 5; a run of five would give 6
        // and fail.
        for (std::int64_t i = 0; i < length;) {
            const int filled = Value(element, true);
            Expect(filled != NULL_RUN, "a run of nulls counts at least one");
            i += filled;
            Expect(i <= length, "no run of nulls past the end");
        }
    }

    /// Gives how many values were read: more than one for a run of nulls.
    int Value(const Type& type, bool inArray) {
        if (type.kind == Primitive) {
            Raw(type.primitive);
            return 1;
        }
        const int record = Record();
        // A class type whose name ends in [] is an array too, so it takes array records and
        // refuses class records.
        const bool isArrayType = type.kind >= ObjectArray || type.name.ends_with("[]");
        switch (record) {
        case 10: return 1;
        case 13:
        case 14: {
            Expect(inArray, "runs of nulls stand only in arrays");
            const std::int32_t count = record == 13 ? Byte() : Int();
            return count >= 1 ? count : NULL_RUN;
        }
        case 9: {
            const std::int32_t id = Int();
            Expect(id > 0, "what is referred to has a positive id");
            m_referenced.push_back(id);
            return 1;
        }
        case 8:
            Expect(type.kind == ObjectKind, "a primitive of its own type stands only where any object may");
            Raw(Byte());
            return 1;
        case 6: Expect(type.kind == String || type.kind == ObjectKind, "a string where a string may stand"); break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            Expect(type.kind == ObjectKind || (type.kind >= SystemClass && !isArrayType),
                   "a record where one may stand");
            break;
        default: Expect(type.kind == ObjectKind || isArrayType, "an array where one may stand");
        }
        Object(record);
        return 1;
    }

    void Raw(std::uint8_t primitive) {
        switch (primitive) {
        case 1:
        case 2:
        case 10: Take(1); return;
        case 7:
        case 14: Take(2); return;
        case 8:
        case 11:
        case 15: Take(4); return;
        case 6:
        case 9:
        case 12:
        case 13:
        case 16: Take(8); return;
        case 5: Text(); return;
        case 3: {
            const std::uint8_t first = Byte();
            // The first byte of a UTF-8 character tells how many follow: 0xE2 lies between 0xE0
            // and 0xF0, so two more are taken.
            Take(first < 0x80 ? 0 : first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3);
            return;
        }
        default: Expect(false, "a primitive type");
        }
    }

    static std::string Spell(const Type& type) {
        static const std::map<int, std::string> names = {{1, "Boolean"}, {2, "Byte"},    {6, "Double"},
                                                         {8, "Int32"},   {11, "Single"}, {13, "DateTime"}};
        switch (type.kind) {
        case Primitive: return names.contains(type.primitive) ? names.at(type.primitive) : "other";
        case PrimitiveArray: return (names.contains(type.primitive) ? names.at(type.primitive) : "other") + "[]";
        case String: return "String";
        case ObjectKind: return "Object";
        case ObjectArray: return "Object[]";
        case StringArray: return "String[]";
        default: return type.name;
        }
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    Stream m_stream;
    std::map<std::int32_t, std::string> m_libraries;
    std::map<std::int32_t, std::vector<Type>> m_metadata;
    std::set<std::int32_t> m_defined;
    std::set<std::int32_t> m_classIds;
    std::vector<std::int32_t> m_referenced;
};

inline Stream Read(std::span<const std::uint8_t> bytes) {
    return Reader(bytes).Read();
}

}
