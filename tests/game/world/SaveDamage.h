#pragma once

#include "engine/storage/Nrbf.h"
#include "game/world/saving/SaveFormat.h"
#include "game/world/saving/SaveState.h"

#include <gtest/gtest.h>

/// Ways to damage the bytes of a save. They tell most under AddressSanitizer.
namespace Velmorian {

inline void ExpectEveryTruncationRefused(const Bytes& save) {
    // Each is a copy, so that a read past its end is one past its allocation.
    for (auto end = save.begin(); end != save.end(); ++end)
        ASSERT_THROW(SaveFormat::ReadSaveState(Bytes(save.begin(), end)), NrbfError) << end - save.begin();
}

/// Whatever the reader lets through can be saved and read again.
inline void ExpectMutantsRefusedOrSound(const Bytes& original, int mutants) {
    RandomStream random(7);
    int accepted = 0;
    for (int i = 0; i < mutants; ++i) {
        Bytes bytes = original;
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            const auto at = bytes.begin() + random.Range(0, int(bytes.size()) - 4);
            switch (random.Range(0, 4)) {
            case 0: *at = std::uint8_t(random.Next()); break;
            case 1: *at = std::uint8_t(random.Range(0, 18)); break;
            case 2: std::ranges::copy(Bytes{0xFF, 0xFF, 0xFF, 0x7F}, at); break;
            default: bytes.erase(at);
            }
        }
        std::optional<SaveState> state;
        try {
            state = SaveFormat::ReadSaveState(bytes);
        } catch (const NrbfError&) {
            continue;
        }
        ++accepted;
        ASSERT_NO_THROW(SaveFormat::ReadSaveState(SaveFormat::Write(*state))) << i;
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, mutants);
}

}
