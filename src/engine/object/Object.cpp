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

Detail::Slot g_slotOfNone;
int g_lastInstanceId = 0;

struct SlotTable {
    std::vector<Detail::Slot> slots{1};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

Handle TakeSlot(Object* object) {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        Detail::g_slots = table.slots.data();
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    table.slots[index].object = object;
    return {index, table.slots[index].generation};
}

}

Detail::Slot* Detail::g_slots = &g_slotOfNone;

Object::Object() : m_handle(TakeSlot(this)), m_instanceId(++g_lastInstanceId) {}

Object::~Object() {
    Invalidate();
}

void Object::Invalidate() {
    if (!IsAlive()) return;
    Detail::g_slots[m_handle.index] = {nullptr, m_handle.generation + 1};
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
