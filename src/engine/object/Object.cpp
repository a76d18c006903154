/*
 * Gives each Object a slot in two parallel arrays, so that a handle is checked by comparing
 * generations. Construction takes a slot; Invalidate, at the latest from the destructor, returns
 * it with its generation raised, which turns old handles to none. The rest finds an object's type
 * and reports exceptions.
 */
#include "engine/object/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Reader.h"
#include "engine/object/Runtime.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/Value.h"

namespace Engine {

namespace {

std::uint32_t g_generationOfNone = 1;
Object* g_objectOfNone = nullptr;
int g_lastInstanceId = 0;

struct SlotTable {
    std::vector<std::uint32_t> generations{1};
    std::vector<Object*> objects{nullptr};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

Handle TakeSlot(Object* object) {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.objects.size()));
        table.generations.push_back(1);
        table.objects.push_back(nullptr);
        // Growing may have moved the arrays, so the pointers that handles read through must be set
        // again.
        Detail::g_generations = table.generations.data();
        Detail::g_objects = table.objects.data();
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    table.objects[index] = object;
    return {index, table.generations[index]};
}

}

std::uint32_t* Detail::g_generations = &g_generationOfNone;
Object** Detail::g_objects = &g_objectOfNone;

Object::Object() : m_handle(TakeSlot(this)), m_instanceId(++g_lastInstanceId) {}

Object::~Object() {
    Invalidate();
}

void Object::Invalidate() {
    if (!IsAlive()) return;
    Detail::g_objects[m_handle.index] = nullptr;
    // Handle {5, 1} leaves generation 2 in slot 5, so the next object there gets {5, 2} and the
    // old handle no longer matches.
    Detail::g_generations[m_handle.index] = m_handle.generation + 1;
    Slots().free.push_back(m_handle.index);
}

const TypeInfo& Object::GetType() const {
    if (!m_type) m_type = &Detail::TypeEntry(typeid(*this));
    return *m_type;
}

std::string_view Object::ClassName() const {
    return GetType().name;
}

std::string Object::ToString() const {
    return GetType().name;
}

void ReportException(const Object* context) {
    // Rethrows the exception being handled to sort it by type, so this must be called from within
    // a catch block. One that matches neither handler passes on to the caller.
    try {
        throw;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        Runtime::Quit(1);
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), context);
    }
}

void ThrowNoneDereferenced() {
    throw std::logic_error("A reference to nothing was used");
}

void Value::ThrowMismatch() {
    throw std::invalid_argument("A message's argument does not fit its handler");
}

}
