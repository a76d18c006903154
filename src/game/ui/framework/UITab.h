#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Common.h"

namespace Engine {
class Sprite;
}

namespace Velmorian {

/// A tab that shows by its object's image whether it is the chosen one, and answers as soon as a pointer goes down.
class UITab : public Component, public IPressHandler {
public:
    static void Describe(Type<UITab>& type);

protected:
    void ShowSelected(bool selected);
    virtual bool AcceptsPress() const { return true; }

private:
    Ref<Sprite> m_normal;
    Ref<Sprite> m_selected;
};

/// The tab `Self`, which stands for one value of an enumeration.
template <class Self, class Kind>
class UITabOf : public UITab {
public:
    static void Describe(Type<UITabOf>& type) {
        type.template Base<UITab>();
        type.Field("content", &UITabOf::m_content);
    }

    Event<Self&> Clicked;

    Kind Content() const { return m_content; }
    /// Tells the tab what its screen shows now.
    void OnContentChanged(Kind shown) { ShowSelected(shown == m_content); }

    void OnPointerDown(const Pointer&) override {
        if (AcceptsPress()) Clicked(static_cast<Self&>(*this));
    }

private:
    Kind m_content{};
};

}
