#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The state of one task, shared by the manager and the task's handles.
class TaskID {
public:
    explicit TaskID(int id) : m_id(id) {}

    Event<> Finished;

    /// Unique among the tasks that overlap in time.
    int ID() const { return m_id; }
    bool IsRunning() const { return m_running; }
    bool IsQuitting() const { return m_quitting; }

    void Quit() { m_quitting = true; }
    void Finish();

private:
    int m_id;
    bool m_running = true;
    bool m_quitting = false;
};

/// Stops or awaits one task. An empty handle, which tests false, refers to none.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::shared_ptr<TaskID> taskID, RoutineHandle routine)
        : m_taskID(std::move(taskID)), m_routine(std::move(routine)) {}

    explicit operator bool() const { return m_taskID != nullptr; }
    bool IsRunning() const { return m_taskID && m_taskID->IsRunning(); }
    /// To await the end of the task; none once it has ended.
    RoutineHandle GetRoutine() const { return IsRunning() ? m_routine : RoutineHandle(); }

    /// The task runs no more of its code, but counts as running until its current wait is over.
    void Kill() const;

private:
    std::shared_ptr<TaskID> m_taskID;
    RoutineHandle m_routine;
};

/// Runs routines that must outlive whoever starts them. Such a routine holds its starter by a Ref, never by `this`.
class TaskManager final : public Component, public Singleton<TaskManager> {
public:
    static void Describe(Type<TaskManager>& type);

    /// Runs the routine to its first wait. Without a manager it never runs, and the handle is empty.
    static TaskHandle StartTask(Routine routine);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine RunTaskAsync(std::shared_ptr<TaskID> task, Routine routine);

    bool m_dontDestroyOnLoad = false;
    std::vector<std::shared_ptr<TaskID>> m_tasks;
    int m_maxTaskID = 0;
};

}
