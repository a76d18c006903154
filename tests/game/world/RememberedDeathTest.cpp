#include "game/world/saving/RememberedDeath.h"

#include "game/core/characters/Character.h"
#include "game/world/saving/ComponentRecords.h"

#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

using RememberedDeathTest = GameTest;

bool RecordsDeath(RememberedDeath& memory) {
    const auto record = memory.Save(SavePass::Passive);
    return dynamic_cast<const RememberedDeathSaveData&>(*record).isDead;
}

// A boss that sleeps, inactive, until the hero comes near has never had health; a save made before then must not
// take it for dead, or it would never wake after a load.
TEST_F(RememberedDeathTest, ABossIsDeadOnlyOnceItHasDied) {
    GameObject& lair = Spawn(R"(return object "Lair" {
        GameObjectSerializer { id = "lair" }, RememberedDeath { character = ref "Boss" },
        object "Boss" { active = false, GenericCharacter { stats = { maxHealth = 900 } } },
    })");
    auto& memory = *lair.GetComponent<RememberedDeath>();
    EXPECT_FALSE(RecordsDeath(memory)) << "asleep";

    GameObject& boss = *lair.Find("Boss");
    boss.SetActive(true);
    Tick();
    EXPECT_FALSE(RecordsDeath(memory)) << "awake";

    boss.GetComponent<Character>()->Kill();
    EXPECT_TRUE(RecordsDeath(memory)) << "slain";
    Destroy(boss);
    Tick();
    EXPECT_TRUE(RecordsDeath(memory)) << "dissolved";
}

}
