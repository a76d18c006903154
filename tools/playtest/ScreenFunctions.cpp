#include <ranges>

#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UI.h"

namespace Velmorian {

namespace {

constexpr float LEAST_VISIBLE_ALPHA = 0.02f;
constexpr float LEAST_TOUCH_HEIGHT = 1.0f / 12.0f;

const Text* VisibleText(const UI::ShownGraphic& shown) {
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    return text && !text->GetText().empty() && shown.alpha >= LEAST_VISIBLE_ALPHA ? text : nullptr;
}

/// The nearest object, from this one upwards, that answers to pointers.
const GameObject* ControlOf(const GameObject* object) {
    while (object && !object->GetComponent<IPressHandler>() && !object->GetComponent<IClickHandler>() &&
           !object->GetComponent<IDragHandler>() && !object->GetComponent<IDropHandler>())
        object = object->Parent();
    return object;
}

/// Whether the graphic shows the label, or its object has that name.
bool Bears(const UI::ShownGraphic& shown, const std::string& label) {
    const Text* text = VisibleText(shown);
    const GameObject& object = shown.graphic->Owner();
    return object.GetName() == label || (text && text->GetText() == label);
}

bool IsControl(const UI::ShownGraphic& shown) {
    return shown.graphic->IsRaycastTarget() && ControlOf(&shown.graphic->Owner()) == &shown.graphic->Owner();
}

/// Whether a press in the middle of the graphic goes to the control.
bool IsReachable(const UI::ShownGraphic& shown, const GameObject& control) {
    const GameObject* hit = UI::HitTest(shown.visibleRect.Center());
    return hit && hit->IsDescendantOf(control);
}

/// Its middle and size in 0..1 from the top left.
Data PlaceOf(const Rect& rect, const std::string& name) {
    const Vec2 point = rect.Center() / Vec2(Screen::Size());
    const Vec2 size = rect.Size() / Vec2(Screen::Size());
    return Data::FromFields(
        {{"height", size.y}, {"name", name}, {"width", size.x}, {"x", point.x}, {"y", 1.0f - point.y}});
}

Data PlaceOf(const UI::ShownGraphic& shown) {
    return PlaceOf(shown.visibleRect, shown.graphic->Owner().GetName());
}

/// The place of the active object of that name, as PlaceOf gives it, whether it draws anything or not.
Data RectOf(const std::string& name) {
    GameObject* object = Scenes::FindObject(name);
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) throw std::runtime_error("there is no object on a screen called " + name);
    return PlaceOf(rect->ScreenRect(), name);
}

/// The place of the topmost control with that text or name, or a text that says why there is none.
Data Locate(const std::string& label) {
    const std::vector<UI::ShownGraphic> graphics = UI::ShownGraphics();
    std::string problem = "is not on the screen";
    // The topmost first. Not a reversed view, which clang-tidy cannot read in this standard library.
    for (auto top = graphics.rbegin(); top != graphics.rend(); ++top) {
        const UI::ShownGraphic& shown = *top;
        if (!Bears(shown, label)) continue;
        const GameObject* control = ControlOf(&shown.graphic->Owner());
        if (control && IsReachable(shown, *control)) return PlaceOf(shown);
        problem = control ? "is covered" : "is no control";
    }
    return "'" + label + "' " + problem;
}

/// Every reachable control with that text or name, in drawing order.
Data LocateAll(const std::string& label) {
    Data::List found;
    for (const UI::ShownGraphic& shown : UI::ShownGraphics()) {
        if (!Bears(shown, label)) continue;
        const GameObject* control = ControlOf(&shown.graphic->Owner());
        if (control && IsReachable(shown, *control)) found.push_back(PlaceOf(shown));
    }
    return Data::FromList(std::move(found));
}

Data Controls() {
    Data::List controls;
    for (const UI::ShownGraphic& shown : UI::ShownGraphics())
        if (IsControl(shown) && IsReachable(shown, shown.graphic->Owner())) controls.push_back(PlaceOf(shown));
    return Data::FromList(std::move(controls));
}

Data Texts() {
    Data::List texts;
    for (const UI::ShownGraphic& shown : UI::ShownGraphics())
        if (const Text* text = VisibleText(shown))
            texts.emplace_back(text->Typeset().IsCut() ? text->GetText() : text->Typeset().Shown());
    return Data::FromList(std::move(texts));
}

/// The buttons that immediate-mode screens drew this frame, where a click would reach them.
Data GuiButtons() {
    Data::List buttons;
    const Vec2 screen = Screen::Size();
    for (const UI::ShownGraphic& shown : UI::ShownGraphics()) {
        const auto* gui = dynamic_cast<const ImmediateGui*>(shown.graphic);
        if (!gui) continue;
        const RectTransform& rect = gui->GetRect();
        const Rect local = rect.LocalRect();
        for (const Gui::Item& item : gui->GetGui().Items()) {
            const Vec2 center = item.box.Center();
            if (!item.isButton || (item.clip && !item.clip->Contains(center))) continue;
            const Vec2 at = rect.LocalToScreen({local.min.x + center.x, local.max.y - center.y});
            buttons.push_back(
                Data::FromFields({{"label", item.text}, {"x", at.x / screen.x}, {"y", 1.0 - at.y / screen.y}}));
        }
    }
    return Data::FromList(std::move(buttons));
}

Data LayoutFaults() {
    Data::List faults;
    const Rect screen = Rect{{}, Screen::Size()}.Grown(Vec2(1.0f));
    for (const UI::ShownGraphic& shown : UI::ShownGraphics()) {
        const GameObject& object = shown.graphic->Owner();
        const Rect rect = shown.graphic->GetRect().ScreenRect();
        const Text* text = VisibleText(shown);
        const bool isControl = IsControl(shown);

        if (text && text->Typeset().IsCut()) faults.emplace_back(object.ToString() + " is cut short");
        if ((text || isControl) && !object.GetComponentInParent<RectMask>() && rect.Intersection(screen) != rect)
            faults.emplace_back(object.ToString() + " leaves the screen");
        if (isControl && Runtime::Options().touch && rect.Height() + 0.5f < LEAST_TOUCH_HEIGHT * Screen::Height())
            faults.emplace_back(object.ToString() + " is too small for a finger");
    }
    // Controls side by side, such as a row of tabs, whose captions are written alike must be set alike.
    std::map<std::pair<const GameObject*, float>, std::vector<const Text*>> rows;
    for (const UI::ShownGraphic& shown : UI::ShownGraphics())
        if (const Text* text = VisibleText(shown))
            if (const GameObject* control = ControlOf(&text->Owner()); control && control->Parent())
                rows[{control->Parent(), text->FontSize()}].push_back(text);
    for (const auto& [row, texts] : rows) {
        float largest = 0.0f;
        for (const Text* text : texts) largest = std::max(largest, text->Typeset().FontSize());
        for (const Text* text : texts)
            if (text->Typeset().FontSize() < largest * 0.97f)
                faults.emplace_back(text->Owner().ToString() + " is set smaller than the controls beside it");
    }
    return Data::FromList(std::move(faults));
}

/// What the on-screen controls of the HUD stand on: every other graphic on show that shares room with one of them, and
/// every control whose middle a finger cannot reach for them. The look area under the whole screen does not count.
Data TouchControlFaults() {
    Data::List faults;
    GameObject* hud = Scenes::FindObject("UIInterface");
    const GameObject* touch = hud ? hud->FindDescendant("Touch") : nullptr;
    if (!touch || !touch->IsActive()) return Data::FromList(std::move(faults));

    const Rect screen{{}, Screen::Size()};
    std::vector<const UI::ShownGraphic*> sticks;
    std::vector<const UI::ShownGraphic*> others;
    const std::vector<UI::ShownGraphic> graphics = UI::ShownGraphics();
    for (const UI::ShownGraphic& shown : graphics) {
        if (shown.alpha < LEAST_VISIBLE_ALPHA) continue;
        const bool onTouch = shown.graphic->Owner().IsDescendantOf(*touch);
        if (!onTouch)
            others.push_back(&shown);
        else if (IsControl(shown) && shown.visibleRect.Intersection(screen) != screen)
            sticks.push_back(&shown);
    }
    for (const UI::ShownGraphic* other : others) {
        const GameObject& object = other->graphic->Owner();
        for (const UI::ShownGraphic* stick : sticks)
            if (!other->visibleRect.Intersection(stick->visibleRect).IsEmpty())
                faults.emplace_back(object.ToString() + " lies under or over " + stick->graphic->Owner().ToString());
        const GameObject* hit = IsControl(*other) ? UI::HitTest(other->visibleRect.Center()) : nullptr;
        if (hit && hit->IsDescendantOf(*touch))
            faults.emplace_back(object.ToString() + " is covered by " + hit->ToString());
    }
    return Data::FromList(std::move(faults));
}

}

void BindScreenFunctions(Driver& driver) {
    driver.Bind("find_control", [](const Data& arguments) { return Locate(arguments[0].Text()); });
    driver.Bind("find_controls", [](const Data& arguments) { return LocateAll(arguments[0].Text()); });
    driver.Bind("controls", [](const Data&) { return Controls(); });
    driver.Bind("rect_of", [](const Data& arguments) { return RectOf(arguments[0].Text()); });
    driver.Bind("texts", [](const Data&) { return Texts(); });
    driver.Bind("gui_buttons", [](const Data&) { return GuiButtons(); });
    driver.Bind("layout_faults", [](const Data&) { return LayoutFaults(); });
    driver.Bind("touch_control_faults", [](const Data&) { return TouchControlFaults(); });
    driver.Bind("pointer_device", [](const Data&) -> Data {
        return Runtime::Options().touch ? "finger" : Screen::IsCursorLocked() ? "captured mouse" : "mouse";
    });
}

}
