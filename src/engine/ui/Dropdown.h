#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace Engine {

class Text;

/// Picks one of a list of texts. A click unfolds the list, whose rows are copies of a Button with a Text.
class Dropdown final : public Control, public IClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    /// "onValueChanged": at once on every real change, also from code and while hidden.
    WiredEvent<int> ValueChanged;

    const std::vector<std::string>& Options() const { return m_options; }
    /// Clamps the value again.
    void SetOptions(std::vector<std::string> options);
    /// An index into the options; 0 when there are none.
    int GetValue() const { return m_value; }
    void SetValue(int value);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnDisable() override { Fold(); }
    void Unfold();
    void Fold();

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Text> m_caption;
    Ref<GameObject> m_list;
    Ref<GameObject> m_rowTemplate;  ///< Inactive, where the rows go.

    std::vector<Ref<GameObject>> m_rows;
};

}
