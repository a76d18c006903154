/*
 * Lets a script teach the hero skills, turn fighters into sparring partners, and read what the
 * fight did to them. `spar` adds a component that listens to its character's damage from then on,
 * so it must come before the blows that are to be counted; `partners` reads the notes and
 * `dismiss_partners` removes the fighters. `cast_leftovers` inspects the hero, the shot camera and
 * the three classes once a cast is over. Unknown skill names raise an error in the script.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/ai/AIRig.h"
#include "engine/object/Scenes.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/hits/ShieldStatus.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/combat/skills/SkillManager.h"
#include "game/combat/status/DamageOverTimeStatus.h"
#include "game/combat/status/FreezeStatus.h"
#include "game/combat/status/HinderingStatuses.h"
#include "game/core/characters/Buffs.h"
#include "game/core/characters/GenericCharacter.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

/// Notes the blows that its character takes, and may keep its mind switched off.
class SparringPartner final : public Component {
public:
    Data::List wounds;
    bool standsStill = false;

private:
    void OnCreate() override {
        // Needs a Character on the same object. The sign is turned, so a change of -12 is noted as
        // a wound of 12.
        GetComponent<Character>()->DamageTaken.Add(this,
                                                   [this](Character*, int change) { wounds.emplace_back(-change); });
    }
    void OnUpdate() override {
        // Done on every update, so a mind that something else switches on again does not stay on.
        if (auto* mind = GetComponentInChildren<AIRig>(); mind && standsStill) mind->SetEnabled(false);
    }
};

// Searches the skills of all classes, and the first with that name wins. What it returns is the
// database's own skill and no copy, so Learn's change of rank holds for later calls.
Skill& FindSkill(const Data& name) {
    for (const PlayerClassType type : PLAYER_CLASS_TYPES)
        for (Skill& skill : SkillDatabase::Skills(type))
            if (skill.GetName() == name.Text()) return skill;
    throw std::runtime_error("there is no skill \"" + name.Text() + "\"");
}

/// learn(name, rank): grants that rank, counted from 1, and puts the skill in the first slot.
void Learn(const Data& arguments) {
    Skill& skill = FindSkill(arguments[0]);
    // Rank 1 is index 0, and rank 3 index 2.
    skill.SetCurrentRankIndex(arguments[1].Int() - 1);
    // The skill goes to its own class, whichever class the hero is using.
    Hero().GetSkillManager().EquipSkill(skill.GetPlayerClass(), skill.ID(), 0);
}

Data DescribeSkill(const Skill& skill) {
    // A skill without a current rank is described with the numbers of its first rank, so every
    // skill needs at least one.
    const Skill::Rank& rank = skill.CurrentRank() ? *skill.CurrentRank() : *skill.GetRank(0);
    return Data::FromFields({{"cooldown", skill.Cooldown()},
                             {"full_cooldown", rank.Cooldown()},
                             {"cost", rank.EnergyCost()},
                             {"busy", skill.IsBusy()}});
}

template <CharacterStatID STAT>
void Raise(Character& character, const Data& amount) {
    // An option that the script left out adds no buff at all.
    if (amount.IsNil()) return;
    const auto buff = std::make_shared<StatBuff<STAT>>();
    buff->SetAmount(amount.Int());
    character.AddBuff(buff);
}

/// spar{health, still, resists}: makes sparring partners of the fighters that are none yet, with that much more health
/// and, in `resists`, more resistance to `Magical`, `Fire`, `Ice` and `Lightning` damage.
void Spar(const Data& options) {
    for (GenericCharacter* character : Scenes::FindAll<GenericCharacter>()) {
        // Partners from an earlier call are passed over, so a second `spar` with other options
        // affects newcomers only, and no buff is added twice.
        if (character->GetComponent<SparringPartner>()) continue;
        // Any value other than nil makes them stand still.
        character->Owner().AddComponent<SparringPartner>().standsStill = !options["still"].IsNil();
        Raise<CharacterStatID::MaxHealth>(*character, options["health"]);
        // Healing follows the buff because its amount is read from the raised maximum. The partner
        // thus begins at full health, and `lost` at 0.
        character->Heal(character->Stats().MaxHealth());
        const Data& resists = options["resists"];
        Raise<CharacterStatID::MagicResistance>(*character, resists["Magical"]);
        Raise<CharacterStatID::FireResistance>(*character, resists["Fire"]);
        Raise<CharacterStatID::IceResistance>(*character, resists["Ice"]);
        Raise<CharacterStatID::LightningResistance>(*character, resists["Lightning"]);
    }
}

template <class Status>
bool Suffers(const Character& character) {
    // A status component can be there without being in effect, so finding it is not enough.
    const auto* status = character.GetComponent<Status>();
    return status && status->IsActive();
}

Data ListPartners() {
    Data::List list;
    for (const SparringPartner* partner : Scenes::FindAll<SparringPartner>()) {
        const Character& character = *partner->GetComponent<Character>();
        // `wounds` keeps each change noted since `spar`, while `lost` is what is missing from full
        // health now; healing lowers `lost`, so the two need not agree.
        list.push_back(Data::FromFields({{"blows", int(partner->wounds.size())},
                                         {"wounds", Data::FromList(partner->wounds)},
                                         {"armor", character.Stats().Armor()},
                                         {"magic_resistance", character.Stats().MagicResistance()},
                                         {"lost", character.Stats().MaxHealth() - character.Health()},
                                         {"burning", Suffers<BurnStatus>(character)},
                                         {"poisoned", Suffers<PoisonStatus>(character)},
                                         {"frozen", Suffers<FreezeStatus>(character)},
                                         {"stunned", Suffers<StunStatus>(character)},
                                         {"slowed", Suffers<SlowDownStatus>(character)},
                                         {"down", Suffers<KnockDownStatus>(character)}}));
    }
    return Data::FromList(std::move(list));
}

// A missing model has no hooks. On a present one, any of the three signs is enough: an armed
// status, a listener for custom damage, or an overridden hit effect.
template <class Status>
bool IsHooked(const GameObject* model) {
    const Status* status = model ? model->GetComponent<Status>() : nullptr;
    return status &&
           (status->IsArmed() || status->CustomDamageSolver.HasListeners() || status->OverrideCharacterHitEffect());
}

/// What a cast that is over has left on any of the three classes; nil when nothing.
Data FindLeftovers() {
    // The checks stop at the first find, so the answer names one leftover even when there are
    // several, and the next shows only once that one is gone.
    if (Hero().ProjectileFired.HasListeners()) return "a listener for shots";
    if (const AS_ActionCamera* camera = AS_ActionCamera::GetInstance();
        camera && (camera->IsCameraActionRunning() || camera->IsSlowMotionActionRunning()))
        return "the shot camera";
    for (const PlayerClassType type : PLAYER_CLASS_TYPES) {
        const PlayerClass& playerClass = Hero().ClassManager().GetPlayerClass(type);
        if (playerClass.castingSkill || playerClass.castingSkillInstance) return "a cast on record";
        if (playerClass.overrideProjectile) return "a skill's shot";
        // The margin lets rounding pass when a multiplier was raised and lowered again: 1.0005
        // counts as normal, 1.05 is reported.
        if (playerClass.Stats().DamageMultiplier() > 1.001f) return "raised damage";
        if (std::ranges::any_of(playerClass.weaponModels, &IsHooked<SwordStatus>)) return "a hook on a sword";
        if (IsHooked<ShieldStatus>(playerClass.shieldModel)) return "a hook on the shield";
    }
    return {};
}

int CountPooledObjects() {
    // Only the beginning of the name is compared, so whatever follows in it does not matter. Just
    // the roots of the hero's scene are looked at, not the objects below them.
    const auto isPooled = [](const GameObject* root) { return root->GetName().starts_with("[POOLED"); };
    return int(std::ranges::count_if(Hero().Owner().GetScene()->Roots(), isPooled));
}

Data DescribeRange(IntRange range) {
    return Data::FromList({range.min, range.max});
}

/// What the hero's weapon deals before power and reductions.
Data DescribeWeaponDamage() {
    const ICharacterStats& stats = Hero().GetCharacter().Stats();
    return Data::FromFields(
        {{"Physical", DescribeRange(stats.PhysicalDamage())}, {"Magical", DescribeRange(stats.MagicalDamage())}});
}

}

void BindCombatFunctions(Driver& driver) {
    driver.BindAction("learn", Learn);
    driver.Bind("skill", [](const Data& arguments) { return DescribeSkill(FindSkill(arguments[0])); });
    driver.Bind("cast_leftovers", [](const Data&) { return FindLeftovers(); });
    // The script gives the statistic by name, and Reader turns it into the enumeration's value.
    driver.Bind("hero_stat", [](const Data& arguments) {
        return Hero().GetCharacter().Stats().Get(Reader(arguments[0], "statistic").As<CharacterStatID>());
    });
    driver.BindAction("refill_energy", [](const Data&) { Hero().GetCharacter().RestoreEnergy(1000); });

    driver.BindAction("spar", [](const Data& arguments) { Spar(arguments[0]); });
    driver.Bind("partners", [](const Data&) { return ListPartners(); });
    driver.BindAction("dismiss_partners", [](const Data&) {
        // The whole fighter goes, not just the component that made it a partner.
        for (const SparringPartner* partner : Scenes::FindAll<SparringPartner>()) DestroyNow(&partner->Owner());
    });

    driver.Bind("pooled_objects", [](const Data&) { return CountPooledObjects(); });
    driver.Bind("weapon_damage", [](const Data&) { return DescribeWeaponDamage(); });
}

}
