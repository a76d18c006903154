#pragma once

#include <deque>
#include <list>

#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "game/devtools/console/DebugConsole.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectMask;
class ScrollRect;
class Text;
}

namespace Velmorian {

class UIBugReportScreen;

/// One row of the message list. It holds its message by value.
class LogMessageEntry final : public Component, public IClickHandler {
public:
    static void Describe(Type<LogMessageEntry>& type);

    Event<LogMessageEntry&> Clicked;

    const std::optional<LogMessage>& Message() const { return m_message; }
    LogLevel Level() const { return m_message ? m_message->Level() : LogLevel::Debug; }
    bool UserAlternateBackground() const { return m_userAlternateBackground; }
    void SetUserAlternateBackground(bool alternate);
    bool IsSelected() const { return m_isSelected; }

    /// Shows the text, not the time, in the colour of its level.
    void SetMessage(LogMessage message);
    void UpdateBackgroundColor();
    void OnSelected();
    void OnDeselected();
    void OnPointerClick(const Pointer&) override { Clicked(*this); }

private:
    void OnCreate() override { UpdateBackgroundColor(); }

    Ref<Text> m_messageText;
    Ref<Image> m_background;
    Color m_debugMessageColor{0, 0, 0, 1};
    Color m_warningMessageColor{1, 0.92f, 0.016f, 1};
    Color m_errorMessageColor{1, 0, 0, 1};
    Color m_normalBackgroundColor;
    Color m_altBackgroundColor;
    Color m_selectedBackgroundColor;
    std::optional<LogMessage> m_message;
    bool m_isSelected = false;
    bool m_userAlternateBackground = false;
};

/// The toggle and counter of one level.
class MessageFilter final : public Component {
public:
    static void Describe(Type<MessageFilter>& type);

    Event<MessageFilter&> Changed;

    LogLevel Level() const { return m_logLevel; }
    int MessageCount() const { return m_messageCount; }
    /// Shown in full up to the largest count, then as that count and "+".
    void SetMessageCount(int count);
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);

private:
    void OnCreate() override;
    void Flip() { SetIsOn(!m_isOn); }

    Ref<Button> m_button;
    Ref<Text> m_messageCountText;
    LogLevel m_logLevel = LogLevel::Debug;
    int m_maxMessageCount = 999;
    Color m_onColor;
    int m_messageCount = 0;
    bool m_isOn = true;
};

/// The command line. Leaving it, or its being hidden, ends the edit without submitting it.
class ConsoleInputField final : public InputField {
public:
    static void Describe(Type<ConsoleInputField>& type) { type.Base<InputField>(); }

    bool IsDeselecting() const { return m_isDeselecting; }
    bool IsBeingDisabled() const { return m_isBeingDisabled; }

private:
    void OnDeselect() override;
    void OnDisable() override;

    bool m_isDeselecting = false;
    bool m_isBeingDisabled = false;
};

/// Switches an image on and off, for the window's buttons.
class ToggleImageAction final : public Component {
public:
    static void Describe(Type<ToggleImageAction>& type);

    void ToggleImage();
    void SetImageEnabled(bool enabled);

private:
    Ref<Image> m_targetImage;
    bool m_invert = false;
};

/// A grip of the window: "Resize" drags the height of the stack-trace pane, "Move" the window itself.
class DebugConsoleDragHandle final : public Component, public IDragHandler {
public:
    enum class Mode { Resize, Move };

    static void Describe(Type<DebugConsoleDragHandle>& type);

    bool DragsAtOnce() const override { return true; }
    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    Ref<class DebugConsoleUI> m_window;
    Mode m_mode = Mode::Resize;
};

/// The console's window: the message list with a filter per level, the stack-trace pane of the selected row, the
/// command line, and the button that turns a selected warning or error into a bug report. Its layout (the pane's
/// height, the filters and where the window was dragged) is kept in the device's preferences.
class DebugConsoleUI final : public Component {
public:
    static void Describe(Type<DebugConsoleUI>& type);

    Event<const std::string&> CommandReceived;

    void Open();
    void Close();
    void Lock(bool hide);
    void Unlock();

    void AddMessage(const LogMessage& message);
    void ClearMessageLog();
    void RunCommand();
    void SendErrorReport();

    void OnBeginResizeStackTraceDrag(const Pointer& pointer);
    void OnResizeStackTracewDrag(const Pointer& pointer);
    void OnEndResizeStackTraceDrag(const Pointer& pointer);
    void OnMoveWindowDrag(const Pointer& pointer);
    void OnEndMoveWindowDrag(const Pointer& pointer);

    void SaveLayoutChanges();
    void LoadLayoutChanges();

    float StackTraceHeight() const;
    /// Oldest first.
    const std::list<Ref<LogMessageEntry>>& Rows() const { return m_messages; }
    LogMessageEntry* SelectedMessage() const { return m_selectedMessage; }

private:
    void OnCreate() override;
    /// Shows the newest row whenever one comes.
    void OnLateUpdate() override;
    bool IsShown() const;
    void AddRow(const LogMessage& message);
    /// Shows or hides the row by its level's filter.
    void ApplyFilters(LogMessageEntry& row);
    void HandleMessageFilterChanged(MessageFilter& filter);
    void HandleLogMessageClicked(LogMessageEntry& row);
    void SetStackTraceHeight(float height);
    /// The pointer's movement in the window's own units.
    Vec2 LocalDelta(const Pointer& pointer) const;
    /// Moves the window back inside its parent, its top left corner first where it is the larger, so that a drag
    /// or a place remembered from a larger screen never leaves it out of reach.
    void KeepWindowInView();

    Ref<UIBugReportScreen> m_bugReportScreen;
    Ref<GameObject> m_mainWindow;
    Ref<LogMessageEntry> m_logMessageTemplate;
    Ref<GameObject> m_logMessageRoot;
    Ref<Text> m_stackTraceField;
    Ref<RectTransform> m_stackTraceLayout;
    Ref<ConsoleInputField> m_commandField;
    Ref<Button> m_sendLogButton;
    Ref<RectMask> m_logMessageMask;
    Ref<ScrollRect> m_messageScrollView;
    int m_minStackTraceFieldHeight = 60;
    int m_maxStackTraceFieldHeight = 300;
    int m_maxLogMessages = 100;
    std::vector<Ref<MessageFilter>> m_filters;

    Ref<CanvasGroup> m_mainWindowGroup;
    std::list<Ref<LogMessageEntry>> m_messages;
    std::deque<LogMessage> m_unshown;
    /// The row only while it lives; what it showed when it was clicked is kept, for the report.
    Ref<LogMessageEntry> m_selectedMessage;
    std::optional<LogMessage> m_selectedLog;
    bool m_hiddenByLock = false;
    bool m_rowAdded = false;
    int m_framesSinceRowAdded = 0;
};

}
