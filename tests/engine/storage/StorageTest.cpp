/*
 * Tests the storage helpers one by one: replacing files, preferences that outlive a runtime,
 * dates, byte encodings and XML. Files and preferences work in a temporary folder of their own, so
 * no test depends on what another left. Round trips stand beside input that must be refused or
 * repaired.
 */
#include "engine/Services.h"
#include "engine/object/Runtime.h"
#include "engine/platform/Folders.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Xml.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

using namespace Engine;

namespace {

TEST(Files, AFullDiskOrADeathInMidWriteLeavesTheOldFile) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/game.sav";
    WriteFile(path, AsBytes("the good one"));
    // The limit on a file's size fails a write half way, or kills the writer there.
    const auto overwrite = [&](void (*onLimit)(int)) {
        // The write of 10,000 bytes crosses this limit part way. Lowering the hard limit binds the
        // whole process, so `overwrite` may run only in the child that EXPECT_EXIT starts.
        const rlimit fileSize{4096, 4096}, noCore{};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCore);
        // Ignored, the signal lets the write fail with an error that can be caught; by default it
        // kills the process on the spot.
        std::signal(SIGXFSZ, onLimit);
        try {
            WriteFile(path, Bytes(10'000));
        } catch (const std::system_error&) {
            // Code 7 says that the failed write removed its temporary file, 1 that it was left
            // behind.
            std::_Exit(FileExists(path + ".tmp") ? 1 : 7);
        }
    };
    EXPECT_EXIT(overwrite(SIG_IGN), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(overwrite(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_THROW(WriteFile(path, Bytes(MAX_FILE_BYTES + 1)), std::system_error) << "it could not be read back";

    EXPECT_EQ(AsText(ReadFile(path)), "the good one");
    EXPECT_EQ(ListFiles(folder.Path(), ".sav"), std::vector{path});
    WriteFile(path, AsBytes("new"));
    EXPECT_EQ(AsText(ReadFile(path)), "new");
}

TEST(Preferences, SurviveTheRunWithoutASaveCall) {
    const TemporaryFolder folder;
    const RuntimeOptions options{.contentFolder = ProjectFolder() + "/content", .dataFolder = folder.Path()};
    {
        // The block destroys the first runtime before the second opens the same folder, and
        // nothing in it asks for a save.
        Runtime first(options);
        InstallStorage(first);
        Preferences::SetInt("Width", 1920);
        Preferences::SetString("Name", "Åsa");
    }
    Runtime second(options);
    InstallStorage(second);
    EXPECT_EQ(Preferences::GetInt("Width"), 1920);
    EXPECT_EQ(Preferences::GetString("Name"), "Åsa");
    // The key holds an integer, so asking for a float gives the default, not 1920.
    EXPECT_EQ(Preferences::GetFloat("Width", 2.5f), 2.5f);
    EXPECT_FALSE(Preferences::HasKey("Height"));
}

TEST(DateTime, FormatsAndReadsBack) {
    const DateTime midnight = DateTime::FromCalendar(2024, 2, 29, 0, 5, 9).value();
    EXPECT_EQ(midnight.Format("dddd, MMM dd, yyyy h:mm:ss tt"), "Thursday, Feb 29, 2024 12:05:09 AM");
    EXPECT_EQ(DateTime::FromCalendar(1999, 9, 3, 13)->Format("d MMMM yy, h tt"), "3 September 99, 1 PM");
    // Ticks are 100 nanoseconds counted from year 1: 719,162 days of 864,000,000,000 each.
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1)->Ticks(), 621'355'968'000'000'000);
    // Far beyond the last date there is, so it shows as the final second of year 9999.
    EXPECT_EQ(DateTime(INT64_MAX).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::Parse(midnight.ToString()), midnight);
    for (const char* bad : {"", "yesterday", "2023-02-29 00:00:00", "2024-01-01 24:00:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Bytes, Encodings) {
    EXPECT_EQ(EncodeUtf16("a€𝄞"), (Bytes{'a', 0, 0xAC, 0x20, 0x34, 0xD8, 0x1E, 0xDD}));
    EXPECT_EQ(DecodeUtf16(EncodeUtf16("aé€𝄞")), "aé€𝄞");
    // The first half of a surrogate pair without its second becomes U+FFFD, and the odd byte at
    // the end is dropped.
    EXPECT_EQ(DecodeUtf16(Bytes{0x34, 0xD8, 'a', 0, 'b'}), "\uFFFDa");
    EXPECT_EQ(EncodeBase64(AsBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(EncodeBase64(AsBytes("f")), "Zg==");
    EXPECT_THAT(NewUniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(Xml, EscapesWhatItWritesAndRefusesWhatIsBroken) {
    const std::string text = WriteXml({.name = "A", .attributes = {{"k", "\"v\""}}, .children = {{"B", "<&>"}}});
    EXPECT_THAT(text, testing::StartsWith(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)"));
    EXPECT_EQ(ParseXml(text)->ChildText("B"), "<&>");
    EXPECT_EQ(ParseXml(text)->Attribute("k"), "\"v\"");

    std::string deep;
    // 50,000 opening tags and as many closing ones: the text is balanced, so only its depth is a
    // reason to refuse it.
    for (int i = 0; i < 100'000; ++i) deep += i < 50'000 ? "<a>" : "</a>";
    for (const std::string& bad : {std::string(), std::string("<A><B></A>"), deep}) EXPECT_FALSE(ParseXml(bad));
}

}
