#pragma once

// The on-screen buttons whose pictures follow the current class.

#include "game/Common.h"

namespace Engine {
class Button;
class Image;
}

namespace Velmorian {

class PlayerClass;
class Skill;

/// Shows the current class, and asks for the next.
class AvatarButton final : public Component {
public:
    static void Describe(Type<AvatarButton>& type);

    void CyclePlayerClass();

private:
    void OnStart() override;

    void Show(const PlayerClass& playerClass);

    Ref<Image> m_icon;
};

/// One skill slot: hidden while it is empty, and not pressable while its skill cools down.
class SkillButton final : public Component {
public:
    static void Describe(Type<SkillButton>& type);

    void UseSkill();

private:
    void OnStart() override;
    void OnUpdate() override;

    const Skill* ShownSkill() const;
    void Refresh();

    Ref<Image> m_image;
    Ref<Button> m_button;
    int m_slotID = 0;
};

/// One of the two quick slots: not pressable while the item is used up or cools down. It also reads the slot's key.
class PotionButton final : public Component {
public:
    static void Describe(Type<PotionButton>& type);

    void Use();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool m_primary = false;
    Ref<Image> m_image;    // its own unless authored
    Ref<Button> m_button;  // likewise
};

}
