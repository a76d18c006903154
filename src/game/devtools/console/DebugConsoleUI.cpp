/*
 * Runs the console window, from an arriving log message to a row, a selection and a report.
 * AddMessage counts a message on its level's filter, then queues it while the window is closed or
 * hands it to AddRow, which makes or reuses a row and applies the filters. A click on a row fills
 * the stack-trace pane and keeps a copy of the message for SendErrorReport. Drag handles and
 * filter changes end in SaveLayoutChanges, and OnCreate restores that layout. References set from
 * outside may be empty, so most steps check them before use.
 */
#include "game/devtools/console/DebugConsoleUI.h"

#include "engine/object/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIElement.h"
#include "game/devtools/console/DebugConsolePrefs.h"
#include "game/devtools/reports/UIBugReportScreen.h"

namespace Velmorian {

namespace {

constexpr std::string_view STACK_TRACE_HEIGHT = "StackTraceHeight";
constexpr std::string_view WINDOW_POSITION = "WindowPosition";

// The key follows the filter's place in m_filters, so reordering that list gives each saved state
// to whichever filter now has the index.
std::string FilterKey(std::size_t index) {
    return fmt::format("Filter_{}", index);
}

}

void LogMessageEntry::Describe(Type<LogMessageEntry>& type) {
    type.Field("messageText", &LogMessageEntry::m_messageText);
    type.Field("background", &LogMessageEntry::m_background);
    type.Field("debugMessageColor", &LogMessageEntry::m_debugMessageColor);
    type.Field("warningMessageColor", &LogMessageEntry::m_warningMessageColor);
    type.Field("errorMessageColor", &LogMessageEntry::m_errorMessageColor);
    type.Field("normalBackgroundColor", &LogMessageEntry::m_normalBackgroundColor);
    type.Field("altBackgroundColor", &LogMessageEntry::m_altBackgroundColor);
    type.Field("selectedBackgroundColor", &LogMessageEntry::m_selectedBackgroundColor);
}

void LogMessageEntry::SetUserAlternateBackground(bool alternate) {
    m_userAlternateBackground = alternate;
    UpdateBackgroundColor();
}

void LogMessageEntry::SetMessage(LogMessage message) {
    if (m_messageText) {
        m_messageText->SetText(message.Message());
        const Color colors[] = {m_debugMessageColor, m_warningMessageColor, m_errorMessageColor};
        // Indexed by the level's numeric value, so the order of the colours must follow that of
        // LogLevel, and a new level needs an entry here.
        m_messageText->SetColor(colors[static_cast<int>(message.Level())]);
    }
    // Moved last, because the text and the level are read from the message above.
    m_message = std::move(message);
}

void LogMessageEntry::UpdateBackgroundColor() {
    if (!m_background) return;
    // Selection wins over striping, and the stripe flag is kept meanwhile, so a deselected row
    // returns to its own stripe colour.
    m_background->SetColor(m_isSelected                ? m_selectedBackgroundColor
                           : m_userAlternateBackground ? m_altBackgroundColor
                                                       : m_normalBackgroundColor);
}

void LogMessageEntry::OnSelected() {
    m_isSelected = true;
    UpdateBackgroundColor();
}

void LogMessageEntry::OnDeselected() {
    m_isSelected = false;
    UpdateBackgroundColor();
}

void MessageFilter::Describe(Type<MessageFilter>& type) {
    type.Field("button", &MessageFilter::m_button);
    type.Field("messageCountText", &MessageFilter::m_messageCountText);
    type.Field("logLevel", &MessageFilter::m_logLevel);
    type.Field("maxMessageCount", &MessageFilter::m_maxMessageCount);
    type.Field("onColor", &MessageFilter::m_onColor);
}

void MessageFilter::OnCreate() {
    // A reference that is already set wins; the search among the children only fills a gap.
    if (!m_button) m_button = GetComponentInChildren<Button>();
    if (!m_messageCountText) m_messageCountText = GetComponentInChildren<Text>();
    if (m_button) m_button->Clicked.Add(this, &MessageFilter::Flip);
    SetMessageCount(m_messageCount);
}

void MessageFilter::SetMessageCount(int count) {
    // The true count is kept and only the label is capped: with a maximum of 999, a count of 999
    // shows "999" and 1000 shows "999+".
    m_messageCount = count;
    if (!m_messageCountText) return;
    m_messageCountText->SetText(count <= m_maxMessageCount ? fmt::to_string(count)
                                                           : fmt::format("{}+", m_maxMessageCount));
}

// Raises Changed even when the value stays the same. A caller that must not set off a listener has
// to detach it first, as LoadLayoutChanges does.
void MessageFilter::SetIsOn(bool on) {
    m_isOn = on;
    if (m_button)
        if (Image* graphic = m_button->GetComponent<Image>()) graphic->SetColor(on ? m_onColor : Color{});
    Changed(*this);
}

// The flag is up only during the base call, so a RunCommand reached from inside that call can tell
// that the field is being left and not submitted.
void ConsoleInputField::OnDeselect() {
    m_isDeselecting = true;
    InputField::OnDeselect();
    m_isDeselecting = false;
}

// Works as OnDeselect does, for a field that goes away while it is being edited, such as when its
// window is closed.
void ConsoleInputField::OnDisable() {
    m_isBeingDisabled = true;
    InputField::OnDisable();
    m_isBeingDisabled = false;
}

void ToggleImageAction::Describe(Type<ToggleImageAction>& type) {
    type.Field("targetImage", &ToggleImageAction::m_targetImage);
    type.Field("invert", &ToggleImageAction::m_invert);
    type.Message("ToggleImage", &ToggleImageAction::ToggleImage);
    type.Message("SetImageEnabled", &ToggleImageAction::SetImageEnabled);
}

void ToggleImageAction::ToggleImage() {
    if (m_targetImage) m_targetImage->SetEnabled(!m_targetImage->IsEnabled());
}

void ToggleImageAction::SetImageEnabled(bool enabled) {
    // The comparison flips the request when m_invert is set: enabled = true with m_invert = true
    // turns the image off. ToggleImage ignores m_invert, since it works from the current state.
    if (m_targetImage) m_targetImage->SetEnabled(enabled != m_invert);
}

void DebugConsoleDragHandle::Describe(Type<DebugConsoleDragHandle>& type) {
    type.Field("window", &DebugConsoleDragHandle::m_window);
    type.Field("mode", &DebugConsoleDragHandle::m_mode);
}

bool DebugConsoleDragHandle::OnBeginDrag(const Pointer& pointer) {
    if (!m_window) return false;
    // A move needs no call here, because each drag step adds its own delta to the window's current
    // position.
    if (m_mode == Mode::Resize) m_window->OnBeginResizeStackTraceDrag(pointer);
    return true;
}

void DebugConsoleDragHandle::OnDrag(const Pointer& pointer) {
    if (!m_window) return;
    if (m_mode == Mode::Resize)
        m_window->OnResizeStackTracewDrag(pointer);
    else
        m_window->OnMoveWindowDrag(pointer);
}

// Either mode ends in SaveLayoutChanges, so the preferences are written once at the end of a drag
// and not at each step.
void DebugConsoleDragHandle::OnEndDrag(const Pointer& pointer) {
    if (!m_window) return;
    if (m_mode == Mode::Resize)
        m_window->OnEndResizeStackTraceDrag(pointer);
    else
        m_window->OnEndMoveWindowDrag(pointer);
}

void DebugConsoleUI::Describe(Type<DebugConsoleUI>& type) {
    type.Field("bugReportScreen", &DebugConsoleUI::m_bugReportScreen);
    type.Field("mainWindow", &DebugConsoleUI::m_mainWindow);
    type.Field("logMessageTemplate", &DebugConsoleUI::m_logMessageTemplate);
    type.Field("logMessageRoot", &DebugConsoleUI::m_logMessageRoot);
    type.Field("stackTraceField", &DebugConsoleUI::m_stackTraceField);
    type.Field("stackTraceLayout", &DebugConsoleUI::m_stackTraceLayout);
    type.Field("commandField", &DebugConsoleUI::m_commandField);
    type.Field("sendLogButton", &DebugConsoleUI::m_sendLogButton);
    type.Field("logMessageMask", &DebugConsoleUI::m_logMessageMask);
    type.Field("messageScrollView", &DebugConsoleUI::m_messageScrollView);
    type.Field("minStackTraceFieldHeight", &DebugConsoleUI::m_minStackTraceFieldHeight);
    type.Field("maxStackTraceFieldHeight", &DebugConsoleUI::m_maxStackTraceFieldHeight);
    type.Field("maxLogMessages", &DebugConsoleUI::m_maxLogMessages);
    type.Field("filters", &DebugConsoleUI::m_filters);
    type.Message("ClearMessageLog", &DebugConsoleUI::ClearMessageLog);
    type.Message("RunCommand", &DebugConsoleUI::RunCommand);
    type.Message("SendErrorReport", &DebugConsoleUI::SendErrorReport);
    // The window is made before the console that listens to it.
    type.CreationOrder(-950);
}

void DebugConsoleUI::OnCreate() {
    if (m_mainWindow) m_mainWindowGroup = m_mainWindow->GetComponent<CanvasGroup>();
    for (const Ref<MessageFilter>& filter : m_filters)
        if (filter) filter->Changed.Add(this, &DebugConsoleUI::HandleMessageFilterChanged);
    // Hidden until HandleLogMessageClicked selects a row that is not at Debug level.
    if (m_sendLogButton) m_sendLogButton->Owner().SetActive(false);
    LoadLayoutChanges();
}

void DebugConsoleUI::OnLateUpdate() {
    // The list takes its new size when it is next laid out, so the view follows for a few frames after a new row.
    m_framesSinceRowAdded = std::exchange(m_rowAdded, false) ? 0 : m_framesSinceRowAdded + 1;
    // The counter is 0 in the update that follows a new row and the limit is inclusive, so eleven
    // updates in a row pull the view to the newest row. Scrolling by the user is overridden during
    // that time.
    if (!m_messageScrollView || m_framesSinceRowAdded > 10) return;
    // A row of wrapped text settles its height over more than one layout.
    UI::ForceLayout();
    UI::ForceLayout();
    m_messageScrollView->SetVerticalPosition(0.0f);
}

void DebugConsoleUI::Open() {
    if (m_mainWindow) m_mainWindow->SetActive(true);
    KeepWindowInView();
    // Goes from the oldest to the newest, so the rows keep the order of arrival. The filters
    // counted these messages in AddMessage and are not touched again. The entry is popped after
    // AddRow, which takes it by reference.
    while (!m_unshown.empty()) {
        AddRow(m_unshown.front());
        m_unshown.pop_front();
    }
    // On a touch screen a tap on the line starts the typing, so that the keys on the screen do not come up over the
    // log at once.
    if (m_commandField && !Runtime::Options().touch) m_commandField->Focus();
}

// The rows stay in place for the next Open; a half-typed command is dropped.
void DebugConsoleUI::Close() {
    if (m_mainWindow) m_mainWindow->SetActive(false);
    if (m_commandField) m_commandField->SetText("");
}

void DebugConsoleUI::Lock(bool hide) {
    if (m_mainWindowGroup) m_mainWindowGroup->SetInteractable(false);
    // The flag is set only when this call really hides the window, so Unlock does not open one
    // that was already closed. A second Lock(true) finds the window inactive and leaves the flag
    // as it is.
    if (hide && m_mainWindow && m_mainWindow->IsActiveSelf()) {
        m_mainWindow->SetActive(false);
        m_hiddenByLock = true;
    }
}

// Locks are not counted: one Unlock undoes however many Lock calls came before it.
void DebugConsoleUI::Unlock() {
    if (m_mainWindowGroup) m_mainWindowGroup->SetInteractable(true);
    if (std::exchange(m_hiddenByLock, false) && m_mainWindow) m_mainWindow->SetActive(true);
}

// The count goes to the first filter of the level and grows with each message since the last
// clear, so it can exceed the number of rows kept.
void DebugConsoleUI::AddMessage(const LogMessage& message) {
    for (const Ref<MessageFilter>& filter : m_filters)
        if (filter && filter->Level() == message.Level()) {
            filter->SetMessageCount(filter->MessageCount() + 1);
            break;
        }
    // A closed window keeps the newest messages by value and makes their rows when it opens, so that a run with the
    // console shut costs no objects.
    if (!IsShown()) {
        m_unshown.push_back(message);
        // A limit of zero or less means no limit. With 100, the 101st waiting message pushes out
        // the oldest.
        while (m_maxLogMessages > 0 && m_unshown.size() > static_cast<std::size_t>(m_maxLogMessages))
            m_unshown.pop_front();
        return;
    }
    AddRow(message);
}

// A window hidden by Lock still counts as shown, so its messages become rows at once. Unlock does
// not empty m_unshown, so messages queued during a lock would stay out of the list until the next
// Open.
bool DebugConsoleUI::IsShown() const {
    return m_mainWindow && (m_mainWindow->IsActiveSelf() || m_hiddenByLock);
}

void DebugConsoleUI::AddRow(const LogMessage& message) {
    if (!m_logMessageTemplate || !m_logMessageRoot) return;
    m_rowAdded = true;
    // Rows destroyed elsewhere leave empty references. They must go before front() and back() are
    // dereferenced below, and before the size is held against the limit.
    std::erase_if(m_messages, [](const Ref<LogMessageEntry>& row) { return !row; });
    // Read before the list is reordered, while back() is still the previous newest row.
    const bool lastAlternate = !m_messages.empty() && m_messages.back()->UserAlternateBackground();

    if (m_maxLogMessages > 0 && m_messages.size() >= static_cast<std::size_t>(m_maxLogMessages)) {
        // The oldest row is reused as the newest; a selected one stays selected.
        LogMessageEntry& row = *m_messages.front();
        // Only the row changes its message; m_selectedLog still holds what was clicked, so a
        // report is not affected by the reuse.
        row.SetMessage(message);
        row.Owner().SetAsLastSibling();
        row.SetUserAlternateBackground(!lastAlternate);
        // Moves the node to the end without copying it, which keeps the list in step with the
        // sibling order set above.
        m_messages.splice(m_messages.end(), m_messages, m_messages.begin());
        ApplyFilters(row);
        return;
    }

    GameObject& copy = Instantiate(m_logMessageTemplate->Owner(), m_logMessageRoot);
    copy.SetActive(true);
    copy.SetAsLastSibling();
    LogMessageEntry& row = *copy.GetComponent<LogMessageEntry>();
    row.SetMessage(message);
    // Subscribed once, when the row is made. A reused row keeps this subscription, so adding it
    // again there would handle a click twice.
    row.Clicked.Add(this, &DebugConsoleUI::HandleLogMessageClicked);
    // The first row of an empty list gets the normal background, and the following ones alternate:
    // false, true, false.
    row.SetUserAlternateBackground(!m_messages.empty() && !lastAlternate);
    m_messages.emplace_back(&row);
    ApplyFilters(row);
    if (m_logMessageMask) {
        m_logMessageMask->SetEnabled(false);
        m_logMessageMask->SetEnabled(true);
    }
}

void DebugConsoleUI::ApplyFilters(LogMessageEntry& row) {
    for (const Ref<MessageFilter>& filter : m_filters) {
        // The first filter of the row's level decides, the same one that AddMessage counts on.
        if (!filter || filter->Level() != row.Level()) continue;
        row.Owner().SetActive(filter->IsOn());
        return;
    }
    // A row whose level has no filter stays hidden.
    row.Owner().SetActive(false);
}

void DebugConsoleUI::ClearMessageLog() {
    m_messages.clear();
    // Without this, messages that came in while the window was closed would turn up as rows at the
    // next Open.
    m_unshown.clear();
    // The template may itself be a child of the root and has to survive, since AddRow copies it
    // for later rows.
    if (m_logMessageRoot)
        for (GameObject* child : m_logMessageRoot->Children())
            if (!m_logMessageTemplate || child != &m_logMessageTemplate->Owner()) Destroy(child);
    for (const Ref<MessageFilter>& filter : m_filters)
        if (filter) filter->SetMessageCount(0);
    if (m_stackTraceField) m_stackTraceField->SetText("");
}

void DebugConsoleUI::HandleMessageFilterChanged(MessageFilter& filter) {
    // The list is pruned only in AddRow, so it may still hold empty references here.
    for (const Ref<LogMessageEntry>& row : m_messages)
        if (row && row->Level() == filter.Level()) row->Owner().SetActive(filter.IsOn());
    // No row was added, but showing or hiding rows changes the length of the list, so OnLateUpdate
    // is made to follow its end again.
    m_rowAdded = true;
    SaveLayoutChanges();
}

void DebugConsoleUI::HandleLogMessageClicked(LogMessageEntry& row) {
    // The old row is released before the new one is marked, so a second click on the same row
    // leaves it selected.
    if (m_selectedMessage) {
        m_selectedMessage->OnDeselected();
        if (m_stackTraceField) m_stackTraceField->SetText("");
    }
    if (m_sendLogButton) m_sendLogButton->Owner().SetActive(row.Level() != LogLevel::Debug);
    m_selectedMessage = &row;
    // A copy, because AddRow may later give this row another message.
    m_selectedLog = row.Message();
    row.OnSelected();
    if (m_stackTraceField && m_selectedLog) m_stackTraceField->SetText(m_selectedLog->StackTrace());
}

void DebugConsoleUI::RunCommand() {
    // Leaving or hiding the field must not run its text, and the Focus below would pull the focus
    // back to a field the user has just left.
    if (!m_commandField || m_commandField->IsDeselecting() || m_commandField->IsBeingDisabled()) return;
    const std::string command = m_commandField->GetText();
    if (!command.empty()) CommandReceived(command);
    // Checked again because a CommandReceived handler may have destroyed the field. An empty line
    // sends nothing but still gets the focus back.
    if (m_commandField) {
        m_commandField->SetText("");
        m_commandField->Focus();
    }
}

void DebugConsoleUI::SendErrorReport() {
    if (m_bugReportScreen && m_selectedLog) m_bugReportScreen->SendErrorReport(*m_selectedLog);
}

float DebugConsoleUI::StackTraceHeight() const {
    return m_stackTraceLayout ? m_stackTraceLayout->SizeDelta().y : 0.0f;
}

void DebugConsoleUI::SetStackTraceHeight(float height) {
    if (!m_stackTraceLayout) return;
    // std::clamp requires low <= high, so a maximum set below the minimum is raised to it. With 60
    // and 300, a height of 20 becomes 60 and 350 becomes 300.
    const float low = float(m_minStackTraceFieldHeight),
                high = float(std::max(m_minStackTraceFieldHeight, m_maxStackTraceFieldHeight));
    m_stackTraceLayout->SetSizeDelta({m_stackTraceLayout->SizeDelta().x, std::clamp(height, low, high)});
}

Vec2 DebugConsoleUI::LocalDelta(const Pointer& pointer) const {
    if (!m_mainWindow) return {};
    const RectTransform& parent = m_mainWindow->Parent() ? *m_mainWindow->Parent()->GetComponent<RectTransform>()
                                                         : *m_mainWindow->GetComponent<RectTransform>();
    // Converts the pointer's present and previous positions and subtracts them, so an offset of
    // the parent cancels out and its scale is accounted for: at two pixels to a unit, a movement
    // of 10 pixels gives 5. The parent is used because it stays still while the window moves.
    return parent.ScreenToLocal(pointer.position) - parent.ScreenToLocal(pointer.position - pointer.delta);
}

void DebugConsoleUI::OnBeginResizeStackTraceDrag(const Pointer&) {}

void DebugConsoleUI::OnResizeStackTracewDrag(const Pointer& pointer) {
    // The height is clamped at each step and the excess is not remembered: from 290, a step of +30
    // stops at 300, and a following step of -10 gives 290 at once.
    SetStackTraceHeight(StackTraceHeight() + LocalDelta(pointer).y);
}

void DebugConsoleUI::OnEndResizeStackTraceDrag(const Pointer&) {
    SaveLayoutChanges();
}

void DebugConsoleUI::OnMoveWindowDrag(const Pointer& pointer) {
    if (!m_mainWindow) return;
    RectTransform& window = *m_mainWindow->GetComponent<RectTransform>();
    window.SetAnchoredPosition(window.AnchoredPosition() + LocalDelta(pointer));
    KeepWindowInView();
}

void DebugConsoleUI::KeepWindowInView() {
    if (!m_mainWindow || !m_mainWindow->Parent()) return;
    const RectTransform* parent = m_mainWindow->Parent()->GetComponent<RectTransform>();
    RectTransform* window = m_mainWindow->GetComponent<RectTransform>();
    if (!parent || !window) return;
    const Vec2 bounds = parent->Size();
    const Rect rect = window->RectInParent();
    // Measured from the parent's bottom left: the left and the top edges win over the right and the bottom.
    Vec2 shift{};
    // The second test for each axis overrides the first when the window is too large. In a parent
    // 800 wide, a window from 100 to 1000 first gets a shift of -200, which would put its left
    // edge at -100; the shift then becomes -100, so the left edge lies at 0 and the right one
    // hangs over at 900.
    if (rect.max.x > bounds.x) shift.x = bounds.x - rect.max.x;
    if (rect.min.x + shift.x < 0.0f) shift.x = -rect.min.x;
    if (rect.min.y < 0.0f) shift.y = -rect.min.y;
    if (rect.max.y + shift.y > bounds.y) shift.y = bounds.y - rect.max.y;
    if (shift.x != 0.0f || shift.y != 0.0f) window->SetAnchoredPosition(window->AnchoredPosition() + shift);
}

void DebugConsoleUI::OnEndMoveWindowDrag(const Pointer&) {
    SaveLayoutChanges();
}

// Writes the whole layout on each call, whichever part changed. An empty filter slot is skipped
// but keeps its index, so the keys of the others do not move.
void DebugConsoleUI::SaveLayoutChanges() {
    DebugConsolePrefs::SetFloat(STACK_TRACE_HEIGHT, StackTraceHeight());
    for (std::size_t i = 0; i < m_filters.size(); ++i)
        if (m_filters[i]) DebugConsolePrefs::SetInt(FilterKey(i), m_filters[i]->IsOn() ? 1 : 0);
    if (m_mainWindow)
        DebugConsolePrefs::SetVector2(WINDOW_POSITION, m_mainWindow->GetComponent<RectTransform>()->AnchoredPosition());
}

void DebugConsoleUI::LoadLayoutChanges() {
    // The present height is the default, so a first run keeps the layout it was built with. A
    // stored height is clamped to the present limits.
    SetStackTraceHeight(DebugConsolePrefs::GetFloat(STACK_TRACE_HEIGHT, StackTraceHeight()));
    for (std::size_t i = 0; i < m_filters.size(); ++i) {
        MessageFilter* filter = m_filters[i];
        if (!filter) continue;
        // SetIsOn raises Changed, and the handler saves the whole layout. Left attached, loading
        // filter 0 would write the unloaded state of filter 1 and the unrestored window position
        // over the saved ones.
        filter->Changed.Remove(this, &DebugConsoleUI::HandleMessageFilterChanged);
        filter->SetIsOn(DebugConsolePrefs::GetInt(FilterKey(i), 1) != 0);
        filter->Changed.Add(this, &DebugConsoleUI::HandleMessageFilterChanged);
    }
    if (m_mainWindow) {
        RectTransform& window = *m_mainWindow->GetComponent<RectTransform>();
        // The position is applied as stored; Open calls KeepWindowInView to fit it to the present
        // parent.
        window.SetAnchoredPosition(DebugConsolePrefs::GetVector2(WINDOW_POSITION, window.AnchoredPosition()));
    }
}

}
