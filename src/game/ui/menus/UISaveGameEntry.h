/*
 * Declares a pooled list line that is given a save or null, is marked as selected from outside,
 * and passes its clicks on through an event.
 */
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/core/pools/Pool.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace Velmorian {

class ISaveGame;

/// One line of a list of saves; without a save it is the empty slot.
class UISaveGameEntry : public Component, public IClickHandler, public IPoolable<UISaveGameEntry> {
public:
    static constexpr std::string_view DATE_TIME_FORMAT = "dddd, MMM dd, yyyy h:mm:ss tt";

    static void Describe(Type<UISaveGameEntry>& type);

    Event<UISaveGameEntry&> Clicked;

    bool IsEmpty() const { return !m_saveGame; }
    const std::shared_ptr<ISaveGame>& GetSaveGame() const { return m_saveGame; }
    virtual void SetSaveGame(std::shared_ptr<ISaveGame> saveGame);

    void OnSelected() { SetSelected(true); }
    void OnDeselected() { SetSelected(false); }

    void OnPointerClick(const Pointer& pointer) override;
    void OnPooledInstanceCreated() override {}
    void OnPooledInstanceRestored() override { Owner().SetActive(true); }
    // Only deactivates the object: save, selection and listeners remain, so the user of the pool
    // must deselect it and remove its handlers before freeing it.
    void OnPooledInstanceFreed() override { Owner().SetActive(false); }

private:
    void SetSelected(bool selected);
    void UpdateBackgroundSprite();

    Ref<Text> m_content;
    Ref<Image> m_background;
    Ref<Sprite> m_normalSprite;
    Ref<Sprite> m_altNormalSprite;  ///< of the empty slot
    Ref<Sprite> m_selectedSprite;
    std::string m_emptySlotText;
    Name m_soundGroup;

    // Shared ownership keeps the save valid here even after others have let go of it.
    std::shared_ptr<ISaveGame> m_saveGame;
    bool m_isSelected = false;
};

}
