#pragma once

#include "game/Common.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmorian {

/// What the arrival of a state does to the states below it; each does more than the one before.
enum class MenuStackFlags {
    DrawAndUpdate,     ///< Nothing.
    DrawOnly,          ///< They lose the focus and stop updating.
    HideAndDontUpdate  ///< They are hidden as well.
};

/// A screen, a popup or the HUD: one entry of a MenuStateMachine's stack.
///
/// It sits on an object that stays active, and shows itself by a root panel below that. Visibility and focus each have
/// two switches, the machine's ("in hierarchy") and the owner's ("self"), and need both.
class MenuState : public Component {
public:
    static void Describe(Type<MenuState>& type);

    /// The class's name unless one is set.
    std::string_view ID() const { return m_id.empty() ? ClassName() : m_id; }
    void SetID(std::string id) { m_id = std::move(id); }
    MenuStackFlags StackFlags() const { return m_stackFlags; }
    void SetStackFlags(MenuStackFlags flags) { m_stackFlags = flags; }
    /// From OnEnter to OnExit.
    bool IsOpen() const { return m_isOpen; }

    bool VisibleInHierarchy() const { return m_visibleInHierarchy; }
    void SetVisibleInHierarchy(bool visible);
    bool VisibleSelf() const { return m_visibleSelf; }
    void SetVisibleSelf(bool visible);
    void SetHasFocusInHierarchy(bool hasFocus);
    void SetHasFocusSelf(bool hasFocus);

    /// Whether the mouse turns the camera, instead of pointing, while this state is on top.
    virtual bool CapturesMouse() const { return false; }

protected:
    friend class MenuStateMachine;

    // An override of any of these calls the base first.
    void OnCreate() override;
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnFocusEnter() { SetHasFocusInHierarchy(true); }
    virtual void OnFocusExit() { SetHasFocusInHierarchy(false); }
    virtual void OnShow() { SetVisibleInHierarchy(true); }
    virtual void OnHide() { SetVisibleInHierarchy(false); }
    /// Once a frame while no state above stops it. The component's own OnUpdate runs whether it is open or not.
    virtual void OnMenuUpdate() {}

private:
    void UpdateVisibility();
    void UpdateCanvasGroupState();

    std::string m_id;
    MenuStackFlags m_stackFlags = MenuStackFlags::HideAndDontUpdate;
    Ref<GameObject> m_rootPanel;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<GameObject> m_firstSelected;

    bool m_visibleInHierarchy = false;
    bool m_visibleSelf = true;
    bool m_hasFocusInHierarchy = false;
    bool m_hasFocusSelf = true;
    bool m_isOpen = false;
};

}
