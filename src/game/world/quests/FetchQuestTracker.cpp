#include "game/world/quests/FetchQuestTracker.h"

#include "engine/storage/Archive.h"

namespace Velmorian {

void FetchQuestTracker::Members(Archive& archive) {
    archive.Member("m_questName", m_questName);
    archive.Member("m_questEntry", m_questEntry);
    archive.Member("m_itemType", m_itemType);
    archive.Member("m_itemID", m_itemID);
    archive.Member("m_itemQuantity", m_itemQuantity);
    archive.Member("m_isQuestItem", m_isQuestItem);
    archive.Require(m_questEntry >= 1 && m_questEntry <= MAX_ENTRY, "a quest entry out of range");
}

void FetchQuestTrackingSystemSaveData::Members(Archive& archive) {
    archive.List("trackers", trackers);
}

}
