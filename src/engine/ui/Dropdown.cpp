/*
 * Shows the chosen text in a caption and builds the rows to pick from only while the list is
 * unfolded. A click on a row folds the list and passes its index to SetValue, through which every
 * change of the value goes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Control>();
    type.Field("options", &Dropdown::m_options);
    type.Field("value", &Dropdown::m_value);
    type.Field("caption", &Dropdown::m_caption);
    type.Field("list", &Dropdown::m_list);
    type.Field("rowTemplate", &Dropdown::m_rowTemplate);
    type.Field("onValueChanged", &Dropdown::ValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Existing rows hold indices into the old options, so they go first.
    Fold();
    m_options = std::move(options);
    SetValue(m_value);
}

void Dropdown::SetValue(int value) {
    // The lower bound is applied last, so an empty list turns -1 into 0. With three options, 7
    // becomes 2.
    value = std::max(std::min(value, static_cast<int>(m_options.size()) - 1), 0);
    m_caption->SetText(m_options.empty() ? "" : m_options[value]);
    // The new value is stored before the event, so listeners already see it in GetValue.
    if (std::exchange(m_value, value) != value) ValueChanged(value);
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (m_list->IsActiveSelf())
        Fold();
    else if (AcceptsInput())
        Unfold();
}

void Dropdown::OnCreate() {
    SetValue(m_value);
    UISystem::Get().Pressing().Add(this, [this](const GameObject* pressed) {
        // A press on a row must not fold the list, or the row would be gone before its click; the
        // rows therefore have to lie below this object.
        if (!pressed || !pressed->IsDescendantOf(Owner())) Fold();
    });
}

void Dropdown::Unfold() {
    for (int index = 0; index < static_cast<int>(m_options.size()); ++index) {
        GameObject& row = Instantiate(*m_rowTemplate, m_rowTemplate->Parent());
        row.GetComponentInChildren<Text>()->SetText(m_options[index]);
        row.GetComponent<Button>()->Clicked.Add(this, [this, index] {
            Fold();
            SetValue(index);
        });
        row.SetActive(true);
        m_rows.emplace_back(row);
    }
    m_list->SetActive(true);
}

void Dropdown::Fold() {
    m_list->SetActive(false);
    // The list of rows is emptied as it is read, so folding twice destroys nothing twice.
    for (GameObject* row : std::exchange(m_rows, {})) Destroy(row);
}

}
