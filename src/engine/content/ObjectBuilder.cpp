/*
 * Builds object trees in two passes, because a component's field may refer to an object that comes
 * later in the content. BuildShape makes the objects, sets their properties and queues each
 * attached component with its reader in m_unread; the fields are read from that queue afterwards.
 * ReadComponents does so in one go, StagedSceneBuild in weighted shares with a temporary object
 * above the roots. The queued readers point into the source data, which must therefore outlive the
 * build.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/Type.h"

namespace Engine {

namespace {

/// Entries of the tables below, down to a depth that counts a mesh's vertices but not their coordinates, each table
/// once, as a realized table is made once.
std::size_t SizeOf(const Data& data, std::set<const Data::Table*>& seen, int depth = 3) {
    // A table already seen, or one at the depth limit, weighs 1, like any scalar. `seen` is shared
    // between the components of a scene, so a table used by two of them is charged to the first.
    if (!data.IsTable() || depth == 0 || !seen.insert(data.GetTable()).second) return 1;
    std::size_t size = 1;
    for (const Data& item : data.Items()) size += SizeOf(item, seen, depth - 1);
    for (const auto& [name, field] : data.Named()) size += SizeOf(field, seen, depth - 1);
    return size;
}

}

std::vector<GameObject*> ObjectBuilder::BuildScene(const Reader& source) {
    return StagedSceneBuild(source).Finish();
}

StagedSceneBuild::StagedSceneBuild(const Reader& source) {
    source.AllowOnly({"name"});
    for (int i = 0; i < source.Size(); ++i) source[i].Expect(source.Raw()[i].ClassName() == "object", "an object");

    // While the fields are read, one object stands above the roots, so that they can find each other by name.
    m_top = &m_builder.BuildShape(source);
    std::set<const Data::Table*> seen;
    m_weights.reserve(m_builder.m_unread.size());
    for (const auto& [component, reader] : m_builder.m_unread) {
        // Weights are matched to the queue by position, so its order must not change from here on.
        m_weights.push_back(SizeOf(reader.Raw(), seen));
        m_weightLeft += m_weights.back();
    }
}

StagedSceneBuild::~StagedSceneBuild() {
    // Finish clears m_top, so this buries the tree of a build that was abandoned.
    if (m_top) Lifecycle::Get().BuryTree(*m_top);
}

void StagedSceneBuild::Advance(int stepsLeft) {
    // With weights 8, 1, 1 and two steps left, the share is 5: the first component is read whole,
    // and 2 is left for the last step. A share can round down to 0 and read nothing, so the last
    // step ignores it and empties the queue.
    const std::size_t share = stepsLeft <= 1 ? m_weightLeft : m_weightLeft / std::size_t(stepsLeft);
    std::size_t read = 0;
    auto& unread = m_builder.m_unread;
    while (m_next < unread.size() && (read < share || stepsLeft <= 1)) {
        const auto& [component, reader] = unread[m_next];
        read += m_weights[m_next++];
        Detail::ReadFields(reader, component->GetType(), static_cast<Object*>(component));
    }
    m_weightLeft -= std::min(read, m_weightLeft);
}

std::vector<GameObject*> StagedSceneBuild::Finish() {
    // The rest must be read while the roots still hang below m_top, or they could not find each
    // other.
    Advance(1);
    m_builder.m_unread.clear();
    // Taking the children away first keeps the roots from being buried with the top object.
    std::vector<GameObject*> roots = std::exchange(m_top->m_children, {});
    for (GameObject* root : roots) root->m_parent = nullptr;
    Lifecycle::Get().BuryTree(*std::exchange(m_top, nullptr));
    return roots;
}

GameObject& ObjectBuilder::BuildShape(const Reader& source, GameObject* parent) {
    GameObject& object = Lifecycle::Get().NewObject(source.Get<std::string>("name"));
    // Linked before its properties are read, since "static" defaults to the parent's flag.
    object.Relink(parent, nullptr);
    ReadProperties(source, object);

    for (const Data& entry : source.Raw().Items()) {
        if (entry.ClassName() == "object") {
            // The name is needed for the place of a fault before it has been checked; a missing
            // one shows as "?" and then fails in the child's own read.
            const std::string_view name = entry["name"].IsText() ? entry["name"].Text() : std::string_view("?");
            BuildShape(Reader(entry, fmt::format("{}/{}", source.Where(), name)), &object);
        } else {
            // The reader carries the object as its scope, from which names in the component's
            // fields are resolved.
            AddComponent(Reader(entry, fmt::format("{} {}", source.Where(), entry.ClassName()), &object), object);
        }
    }
    return object;
}

void ObjectBuilder::ReadProperties(const Reader& source, GameObject& object) {
    source.AllowOnly({"name", "position", "rotation", "scale", "tag", "layer", "active", "static"});
    object.m_local.position = source.Get("position", Vec3());
    object.m_local.rotation = source.Get("rotation", Quat());
    // A single number scales evenly: 2 becomes (2, 2, 2).
    object.m_local.scale =
        source.Raw()["scale"].IsNumber() ? Vec3(source.Get<float>("scale")) : source.Get("scale", Vec3(1.0f));
    object.m_tag = source.Get("tag", object.m_tag);
    if (source.Has("layer")) object.m_layer = Detail::ReadLayer(source["layer"]);
    object.m_activeSelf = source.Get("active", true);
    object.m_static = source.Get("static", object.m_parent && object.m_parent->m_static);
}

void ObjectBuilder::AddComponent(const Reader& source, GameObject& object) {
    const TypeInfo* type = FindType(source.Raw().ClassName());
    std::unique_ptr<Object> made = type && type->create ? type->create() : nullptr;
    // An unknown class leaves `made` null, which fails this test as a wrong kind does. The static
    // cast below depends on it.
    source.Expect(dynamic_cast<Component*>(made.get()), "a component or a child object");
    m_unread.emplace_back(&object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release()))), source);
}

void ObjectBuilder::ReadComponents() {
    // The exchange empties the queue, so a second call does not read the same components again.
    for (const auto& [component, source] : std::exchange(m_unread, {}))
        Detail::ReadFields(source, component->GetType(), static_cast<Object*>(component));
}

}
