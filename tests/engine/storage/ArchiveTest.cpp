/*
 * Checks Archive against byte streams spelled out by hand: what it writes must match byte for
 * byte, and what it reads may be laid out in other legal ways but must throw NrbfError when
 * damaged. Card and Deck are the sample records; their Members methods name the fields once for
 * both directions, and Catalogue ties the types to their names in a stream. Stream begins with the
 * header and the library, is extended by chained calls, and is closed by End.
 */
#include "engine/storage/Archive.h"

#include <gtest/gtest.h>

using namespace Engine;

#ifdef __SANITIZE_ADDRESS__
// Whatever its lengths and counts say, no file may make the reader ask for a huge block.
extern "C" const char* __asan_default_options();
// The sanitizer calls this hook at start-up. A single request above 64 MB is then an error in
// itself, even where the memory could be had.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=64";
}
#endif

namespace {

// The stream carries the numbers, so Coins is written as 1, and a 2 is refused as out of range.
enum class Suit { Cups, Coins };

// The link to another card lets the tests build shared objects, nulls, deep chains and cycles from
// one type.
struct Card {
    Suit suit = Suit::Cups;
    std::string name;
    std::shared_ptr<Card> next;

    // The order of these calls is the order of names and values in the written record, so swapping
    // two of them changes the format.
    void Members(Archive& archive) {
        archive.Member("suit", suit);
        archive.Member("name", name);
        archive.Member("next", next);
    }
};

struct Deck {
    std::vector<std::shared_ptr<Card>> cards;
    std::map<std::string, Boxed> notes;
    std::vector<bool> faceUp;
    std::vector<float> odds;
    DateTime dealt;

    void Members(Archive& archive) {
        archive.Member("cards", cards);
        archive.Member("notes", notes);
        archive.Member("faceUp", faceUp);
        archive.List("odds", odds);
        archive.Member("dealt", dealt);
    }
};

// The list of what may be read: a class that is not named here, such as "Bomb" below, is refused.
RecordCatalogue Catalogue() {
    RecordCatalogue catalogue("Lib");
    catalogue.AddClass<Deck>("Deck");
    catalogue.AddClass<Card>("Card");
    catalogue.AddEnum("Suit", Suit::Cups, Suit::Coins);
    return catalogue;
}

/// Spells a stream out by hand, as the format's description has it.
struct Stream {
    Bytes bytes;

    // The header names object 1 as the root, and the library takes id 2, which the class records
    // refer to at their end.
    Stream() { Byte(0).Int(1).Int(-1).Int(1).Int(0).Byte(12).Int(2).Text("Lib"); }
    Stream& Byte(int value) {
        bytes.push_back(std::uint8_t(value));
        return *this;
    }
    // Lowest byte first. The cast in Byte drops the higher bits, so 300 becomes 44, 1, 0, 0 and -1
    // becomes four bytes of 255.
    Stream& Int(std::int32_t value) { return Byte(value).Byte(value >> 8).Byte(value >> 16).Byte(value >> 24); }
    Stream& Text(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out seven bits at a time, lowest first, with 0x80 on each byte that has
        // another after it: 200 becomes 0xC8, 0x01.
        for (; length >= 0x80; length >>= 7) Byte(int(length & 0x7F) | 0x80);
        Byte(int(length)).bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    /// A class record without types, whose one member follows.
    Stream& Class(int id, std::string_view name, std::string_view member) {
        return Byte(3).Int(id).Text(name).Int(1).Text(member).Int(2);
    }
    // Opens the root Deck with its cards as array 3. The caller appends the entries, and ids 1 to
    // 3 are already taken.
    Stream& Cards(int length) { return Class(1, "Deck", "cards").Byte(16).Int(3).Int(length); }
    Bytes End() { return Byte(11).bytes; }
};

TEST(Archive, WritesThePublishedFormat) {
    // A name of 200 characters needs a length of two bytes, so the longer form is covered too.
    Card card{Suit::Coins, std::string(200, 'x'), std::make_shared<Card>()};
    Stream expected;
    expected.Byte(5).Int(1).Text("Card").Int(3).Text("suit").Text("name").Text("next");
    expected.Byte(4).Byte(1).Byte(4).Text("Suit").Int(2).Text("Card").Int(2).Int(2);
    expected.Byte(5).Int(-3).Text("Suit").Int(1).Text("value__").Byte(0).Byte(8).Int(2).Int(1);
    expected.Byte(6).Int(4).Text(card.name).Byte(9).Int(5);
    // The second card has the same class, so it points back to the metadata of object 1 and brings
    // only its own id and values. The two closing 10s are nulls for name and next.
    expected.Byte(1).Int(5).Int(1).Byte(1).Int(-6).Int(-3).Int(0).Byte(10).Byte(10);
    EXPECT_EQ(Archive::Write(Catalogue(), card), expected.End());
}

TEST(Archive, KeepsSharingNullsAndExactTypes) {
    const auto ace = std::make_shared<Card>(Card{Suit::Coins, "Ace ♦", nullptr});
    Deck deck{{ace}, {{"b", true}, {"i", 1}, {"f", 1.0f}, {"s", "one"}}, {true, false}, {0.5f}, DateTime::Now()};
    // Leaves 399 nulls between the two uses of the ace, more than a run with a one-byte count can
    // hold.
    deck.cards.resize(400);
    deck.cards.push_back(ace);

    const Bytes bytes = Archive::Write(Catalogue(), deck);
    const Deck read = Archive::Read<Deck>(Catalogue(), bytes);
    ASSERT_EQ(read.cards.size(), 401u);
    EXPECT_EQ(read.cards.front()->name, "Ace ♦");
    // Compares pointers, not contents: both entries must be one object again.
    EXPECT_EQ(read.cards.front(), read.cards.back());
    EXPECT_EQ(read.cards[200], nullptr);
    EXPECT_EQ(read.notes, deck.notes);
    EXPECT_EQ(read.faceUp, deck.faceUp);
    EXPECT_EQ(read.odds, deck.odds);
    EXPECT_EQ(read.dealt, deck.dealt);
}

TEST(Archive, ReadsWhatOtherWritersDo) {
    Stream stream;
    // The six entries are a reference to card 9, which is only defined further on, three nulls,
    // card 7 in place, and a reference to card 7. Hence entries 4 and 5 are the same card and
    // entry 0 is another.
    stream.Cards(6).Byte(9).Int(9).Byte(13).Byte(3);               // a forward reference and a run of nulls
    stream.Class(7, "Card", "name").Byte(6).Int(8).Text("Knave");  // a record in place
    stream.Byte(12).Int(20).Text("Other").Byte(9).Int(7);          // a library in the middle
    stream.Byte(1).Int(9).Int(7).Byte(9).Int(8);                   // reused metadata and a shared string
    stream.Byte(15).Int(10).Int(1).Byte(9).Int(0).Int(0);          // something unknown that nothing refers to

    const Deck deck = Archive::Read<Deck>(Catalogue(), stream.End());
    ASSERT_EQ(deck.cards.size(), 6u);
    EXPECT_EQ(deck.cards[0]->name, "Knave");
    EXPECT_EQ(deck.cards[2], nullptr);
    EXPECT_EQ(deck.cards[4], deck.cards[5]);
    EXPECT_NE(deck.cards[0], deck.cards[4]);
}

// Cards 4 to 49,999 each hold the next one in place, and a single null ends the chain. A reader
// that called itself for each level would go just as deep.
Bytes NestedDeeply() {
    Stream stream;
    stream.Cards(1).Class(4, "Card", "next");
    for (int id = 5; id < 50'000; ++id) stream.Byte(1).Int(id).Int(4);
    return stream.Byte(10).End();
}

// The stream stays below 200 KB, but 5000 cards with a copy each of the 100,000 characters would
// fill 500 MB.
Bytes OneStringManyTimes() {
    constexpr int COUNT = 5000;
    Stream stream;
    stream.Cards(COUNT).Class(4, "Card", "name").Byte(6).Int(5).Text(std::string(100'000, 'x'));
    for (int i = 1; i < COUNT; ++i) stream.Byte(1).Int(10 + i).Int(4).Byte(9).Int(5);
    return stream.End();
}

TEST(Archive, RefusesHostileStreams) {
    // Stops just before the value of the card's one member, so that each case supplies only the
    // part that is wrong.
    const auto card = [](std::string_view member) { return Stream().Cards(1).Class(4, "Card", member); };
    const std::pair<const char*, Bytes> streams[] = {
        {"a huge run of nulls", Stream().Cards(INT32_MAX).Byte(14).Int(INT32_MAX).End()},
        {"a run past the end", Stream().Cards(2).Byte(13).Byte(3).End()},
        {"a negative length", Stream().Cards(-1).End()},
        {"a dangling reference", Stream().Cards(1).Byte(9).Int(99).End()},
        {"an id used twice", card("name").Byte(6).Int(4).Text("x").End()},
        {"an unlisted class", Stream().Cards(1).Class(4, "Bomb", "x").Byte(10).End()},
        {"a listed class in the wrong place", Stream().Cards(1).Byte(9).Int(1).End()},
        {"another top object", Stream().Class(1, "Card", "name").Byte(10).End()},
        {"a number for a string", card("name").Byte(8).Byte(8).Int(1).End()},
        {"an enumeration out of range", card("suit").Class(5, "Suit", "value__").Byte(8).Byte(8).Int(2).End()},
        {"a cycle", card("next").Byte(9).Int(4).End()},
        {"deep nesting", NestedDeeply()},
        {"one string many times", OneStringManyTimes()},
    };
    for (const auto& [what, bytes] : streams) EXPECT_THROW(Archive::Read<Deck>(Catalogue(), bytes), NrbfError) << what;
    // The same beginning with a plain null is accepted, so the throws above come from the damage
    // and not from the shared part.
    EXPECT_NO_THROW(Archive::Read<Deck>(Catalogue(), card("next").Byte(10).End()));
}

}
