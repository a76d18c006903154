/*
 * Runs each routine inside a wrapper coroutine, which steps it, passes on its waits and looks for
 * a quit request before every step. StartTask makes the state that wrapper and handle share. The
 * wrapper finishes that state and takes it off the list, and OnDestroy finishes those still
 * listed.
 */
#include "game/core/time/TaskManager.h"

namespace Velmorian {

void TaskID::Finish() {
    // OnDestroy and the wrapper both call this, so the exchange lets only the first raise
    // Finished.
    if (!std::exchange(m_running, false)) return;
    m_quitting = false;
    Finished();
}

void TaskHandle::Kill() const {
    if (IsRunning()) m_taskID->Quit();
}

void TaskManager::Describe(Type<TaskManager>& type) {
    type.Field("dontDestroyOnLoad", &TaskManager::m_dontDestroyOnLoad);
    type.CreationOrder(-1000);
}

TaskHandle TaskManager::StartTask(Routine routine) {
    TaskManager* manager = Instance();
    if (!manager) return {};

    const auto task = std::make_shared<TaskID>(++manager->m_maxTaskID);
    manager->m_tasks.push_back(task);
    return {task, manager->StartRoutine(manager->RunTaskAsync(task, std::move(routine)))};
}

void TaskManager::OnCreate() {
    if (ClaimInstance() && m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void TaskManager::OnDestroy() {
    for (const auto& task : std::exchange(m_tasks, {})) task->Finish();
}

Routine TaskManager::RunTaskAsync(std::shared_ptr<TaskID> task, Routine routine) {
    // A task that throws must still finish, or its handles would wait for ever.
    try {
        while (!task->IsQuitting() && routine.Step()) co_await routine.TakeWait();
    } catch (...) {
        ReportException(this);
    }

    task->Finish();
    std::erase(m_tasks, task);
    // With no task left no number can clash, so the next one is 1 again.
    if (m_tasks.empty()) m_maxTaskID = 0;
}

}
