#include "engine/content/ObjectBuilder.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/Type.h"

namespace Engine {

std::vector<GameObject*> ObjectBuilder::BuildScene(const Reader& source) {
    source.AllowOnly({"name"});
    for (int i = 0; i < source.Size(); ++i) source[i].Expect(source.Raw()[i].ClassName() == "object", "an object");

    // While the fields are read, one object stands above the roots, so that they can find each other by name.
    ObjectBuilder builder;
    GameObject& top = builder.BuildShape(source);
    builder.ReadComponents();

    std::vector<GameObject*> roots = std::exchange(top.m_children, {});
    for (GameObject* root : roots) root->m_parent = nullptr;
    Lifecycle::Get().BuryTree(top);
    return roots;
}

GameObject& ObjectBuilder::BuildShape(const Reader& source, GameObject* parent) {
    GameObject& object = Lifecycle::Get().NewObject(source.Get<std::string>("name"));
    object.Relink(parent, nullptr);
    ReadProperties(source, object);

    for (const Data& entry : source.Raw().Items()) {
        if (entry.ClassName() == "object") {
            const std::string_view name = entry["name"].IsText() ? entry["name"].Text() : std::string_view("?");
            BuildShape(Reader(entry, fmt::format("{}/{}", source.Where(), name)), &object);
        } else {
            AddComponent(Reader(entry, fmt::format("{} {}", source.Where(), entry.ClassName()), &object), object);
        }
    }
    return object;
}

void ObjectBuilder::ReadProperties(const Reader& source, GameObject& object) {
    source.AllowOnly({"name", "position", "rotation", "scale", "tag", "layer", "active", "static"});
    object.m_local.position = source.Get("position", Vec3());
    object.m_local.rotation = source.Get("rotation", Quat());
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
    source.Expect(dynamic_cast<Component*>(made.get()), "a component or a child object");
    m_unread.emplace_back(&object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release()))), source);
}

void ObjectBuilder::ReadComponents() {
    for (const auto& [component, source] : std::exchange(m_unread, {}))
        Detail::ReadFields(source, component->GetType(), static_cast<Object*>(component));
}

}
