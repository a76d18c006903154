/*
 * Turns authored values into fields of engine objects, and fails with the place of the fault where
 * a value does not fit. ReadFields looks up each named entry in a TypeInfo and calls that field's
 * read function; through the header's Read template this comes back to the functions here, so
 * nested values recurse. References are resolved during the read, either by name in the tree
 * around the reader's scope or through the asset library. The Remapped functions serve copying
 * instead and swap originals for their copies.
 */
#include "engine/content/Fields.h"

#include <algorithm>

#include "engine/content/AssetLibrary.h"
#include "engine/object/GameObject.h"

namespace Engine::Detail {

namespace {

// Where a part or a reference is expected, an authored `false` means none. Nil does not count as
// that and goes on to fail.
bool IsFalse(const Data& data) {
    return data.IsBool() && !data.Bool();
}

/// Reads from `least` up to all of the numbers.
void ReadNumbers(const Reader& from, std::span<float> numbers, std::size_t least) {
    const Data::List& items = from.Raw().Items();
    // Too many entries must be refused here, since the transform below writes one float per entry
    // without a check. Where fewer than the span's size are given, the rest keep what the caller
    // put there.
    const bool fits = items.size() >= least && items.size() <= numbers.size() && from.Raw().Named().empty();
    if (!fits || !std::ranges::all_of(items, &Data::IsNumber)) from.Expect(false, fmt::format("{} numbers", least));
    std::ranges::transform(items, numbers.begin(), &Data::Float);
}

template <class Vector>
void ReadVector(const Reader& from, Vector& to) {
    std::array<float, Vector::length()> numbers;
    ReadNumbers(from, numbers, numbers.size());
    for (int i = 0; i < Vector::length(); ++i) to[i] = static_cast<typename Vector::value_type>(numbers[i]);
}

template <class Named>
std::string ListNames(const std::vector<Named>& entries) {
    std::string names;
    for (const Named& entry : entries) names += fmt::format("{}{}", names.empty() ? "" : ", ", entry.name);
    return names;
}

/// Looks for the path's first name in the tree, nearest the top first.
GameObject* FindBelow(GameObject& tree, std::string_view path) {
    // For "Arm/Hand" the search is for "Arm", and "Hand" is then looked up from it; if that fails,
    // the search goes on to the next "Arm". Without a slash, substr up to npos is the whole path.
    const std::size_t slash = path.find('/');
    std::vector<GameObject*> queue{&tree};
    // Goes by index because the insert below may reallocate the queue. Appending children at the
    // end makes the search breadth first.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject* object = queue[i];
        if (object->GetName() == path.substr(0, slash))
            if (GameObject* match = slash == path.npos ? object : object->Find(path.substr(slash + 1))) return match;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

// Each leading ".." climbs one parent, then the search widens from there towards the root, so a
// near match wins over a far one. From Lamp in Root/Hall/Lamp, "../Door" is sought below Hall and
// then below Root. Climbing past the root leaves no scope and ends in the failure at the bottom.
GameObject& FindNearest(const Reader& from, std::string_view path) {
    GameObject* scope = from.Scope();
    if (!scope) from.Fail("only a component's field can refer to an object by name");
    while (scope && (path == ".." || path.starts_with("../"))) {
        scope = scope->Parent();
        // Strips "../", or just the two characters of a final "..", which leaves an empty path and
        // so means the object reached.
        path.remove_prefix(std::min<std::size_t>(3, path.size()));
    }
    if (scope && (path == "." || path.empty())) return *scope;

    for (; scope; scope = scope->Parent())
        if (GameObject* match = FindBelow(*scope, path)) return *match;
    from.Fail(fmt::format("there is no object \"{}\"", path));
}

Object& ResolveReference(const Reader& from) {
    const Data& data = from.Raw();
    // `ref` must be tested before the other class names, which are taken as assets written in
    // place. Plain text is the path of an asset to load.
    if (data.ClassName() == "ref") return FindNearest(from, from.Get<std::string>("path"));
    if (!data.ClassName().empty()) return AssetLibrary::Get().Realize(from);

    from.Expect(data.IsText(), "a path, a ref or something written in place");
    Object* loaded = Assets::LoadObject(data.Text());
    if (!loaded) from.Fail(fmt::format("there is no \"{}\" in the content", data.Text()));
    return *loaded;
}

Object& FindCallTarget(const Reader& from, std::string_view className, Name message) {
    const Data& name = from.Raw()["target"];
    // The target may be plain text or a table such as a `ref`, whose "path" holds the name.
    GameObject& object = FindNearest(from, (name.IsText() ? from["target"] : from["target"]["path"]).As<std::string>());
    // The object itself is the target here, so no component has to answer the message.
    if (className.empty() && message == "SetActive") return object;

    for (Component* component : object.GetComponents<Component>()) {
        if (!component->GetType().FindMessage(message)) continue;
        // Without a class name, one component that knows the message is enough, and the call goes
        // to the object. With one, the call goes to the first component of exactly that class.
        if (className.empty()) return object;
        if (component->ClassName() == className) return *component;
    }
    from.Fail(fmt::format("no component {} of \"{}\" answers \"{}\"", className, object.GetName(), message));
}

WiredCall ReadWiredCall(const Reader& from) {
    from.Expect(from.Raw().ClassName() == "call", "a call");
    const auto text = from.Get<std::string>("message");
    const std::size_t dot = text.find('.');

    WiredCall call;
    // "Door.Open" splits into the class "Door" and the message "Open". Without a dot, npos + 1
    // wraps round to 0, so the whole text is the message.
    call.message = text.substr(dot + 1);
    call.target = FindCallTarget(from, dot == text.npos ? "" : text.substr(0, dot), call.message);

    // A missing constant matches none of these branches and leaves the call's defaults. A table is
    // resolved as a reference and stored apart from the plain values.
    const Data& constant = from.Raw()["constant"];
    if (constant.IsBool()) call.constant = constant.Bool();
    if (constant.IsNumber()) call.constant = constant.Number();
    if (constant.IsText()) call.constant = constant.Text();
    if (constant.IsTable()) call.constantObject = ResolveReference(from["constant"]);
    return call;
}

}

void ReadPlain(const Reader& from, bool& to) {
    from.Expect(from.Raw().IsBool(), "true or false");
    to = from.Raw().Bool();
}

void ReadPlain(const Reader& from, double& to) {
    from.Expect(from.Raw().IsNumber() && !std::isnan(from.Raw().Number()), "a number");
    to = from.Raw().Number();
}

void ReadPlain(const Reader& from, float& to) {
    // Goes through the double reader, so NaN is refused here too.
    to = static_cast<float>(from.As<double>());
}

void ReadPlain(const Reader& from, std::string& to) {
    from.Expect(from.Raw().IsText(), "a string");
    to = from.Raw().Text();
}

void ReadPlain(const Reader& from, Name& to) {
    to = from.As<std::string>();
}

void ReadPlain(const Reader& from, Vec2& to) {
    ReadVector(from, to);
}

void ReadPlain(const Reader& from, Vec3& to) {
    ReadVector(from, to);
}

void ReadPlain(const Reader& from, Vec4& to) {
    ReadVector(from, to);
}

void ReadPlain(const Reader& from, IVec2& to) {
    ReadVector(from, to);
}

void ReadPlain(const Reader& from, Quat& to) {
    to = Euler(from.As<Vec3>());
}

void ReadPlain(const Reader& from, Color& to) {
    if (from.Raw().IsText()) {
        const std::optional<Color> color = Color::Parse(from.Raw().Text());
        from.Expect(color.has_value(), "a colour as \"#RRGGBB\"");
        to = *color;
    } else {
        // The last number is the alpha, which stays 1 when three channels are given.
        float channels[] = {0.0f, 0.0f, 0.0f, 1.0f};
        ReadNumbers(from, channels, 3);
        to = {channels[0], channels[1], channels[2], channels[3]};
    }
}

void ReadPlain(const Reader& from, Curve& to) {
    if (from.Raw().IsNumber()) {
        // A lone number is a curve of one key: 5 becomes {0, 5}.
        to = {{{0.0f, from.As<float>()}}};
        return;
    }
    from.AllowOnly({"smooth"});
    to = {{}, from.Get("smooth", false)};
    // Reading a list looks at the unnamed entries alone, so "smooth" can stand in the same table
    // as the keys. Two keys may share a time, as the check below refuses just a step backwards.
    for (const Vec2& key : from.As<std::vector<Vec2>>()) to.keys.push_back({key.x, key.y});
    if (!std::ranges::is_sorted(to.keys, {}, &Curve::Key::time)) from.Fail("the keys are not in order of time");
}

void ReadPlain(const Reader& from, LayerMask& to) {
    if (!from.Raw().IsTable()) {
        // "Everything" has to be caught before ReadLayer, which would look it up as a layer's
        // name.
        const bool everything = from.Raw().IsText() && from.Raw().Text() == "Everything";
        to = everything ? LayerMask::Everything() : LayerMask::Of(ReadLayer(from));
        return;
    }
    to = {};
    // Entries come back to this function, so a list can mix names, numbers and further lists.
    for (int i = 0; i < from.Size(); ++i) to = to | from[i].As<LayerMask>();
}

void ReadPlain(const Reader& from, Data& to) {
    to = from.Raw();
}

double ReadInteger(const Reader& from, double min, double max) {
    const auto number = from.As<double>();
    // The range is checked before callers cast to their own type, where an excess would be lost.
    // The comparison with floor refuses 2.5.
    from.Expect(number == std::floor(number) && number >= min && number <= max, "a whole number");
    return number;
}

int ReadEnum(const Reader& from, const std::vector<EnumMember>& members) {
    if (from.Raw().IsTable()) {
        // Flags are joined by bits: members worth 1 and 4 give 5, and an empty list gives 0.
        int flags = 0;
        for (int i = 0; i < from.Size(); ++i) flags |= ReadEnum(from[i], members);
        return flags;
    }
    const auto value = from.Raw().IsText() ? FindEnumValue(members, from.Raw().Text()) : std::nullopt;
    if (!value) from.Expect(false, "one of " + ListNames(members));
    return *value;
}

int ReadLayer(const Reader& from) {
    if (from.Raw().IsNumber()) return static_cast<int>(ReadInteger(from, 0, LAYER_COUNT - 1));
    const int layer = LayerByName(from.As<std::string>());
    from.Expect(layer >= 0, "a layer of data/layers");
    return layer;
}

// For an Object, `self` must have been made from an Object pointer, as SelfOf does, because a void
// pointer cannot be adjusted to a base later. Fields the table does not name are left as they are.
void ReadFields(const Reader& from, const TypeInfo& type, void* self) {
    from.Expect(from.Raw().IsTable(), "a table");
    for (const auto& [key, value] : from.Raw().Named()) {
        const FieldInfo* field = type.FindField(key);
        if (!field) from[key].Fail(fmt::format("unknown field; {} has {}", type.name, ListNames(type.fields)));
        field->read(from[key], field->locate(self, field->member));
    }

    if (from.Size() == 0) return;
    // The field with an empty name takes the unnamed entries, and is given the whole reader rather
    // than one entry.
    const FieldInfo* items = type.FindField({});
    if (!items) from.Fail(type.name + " takes no unnamed entries");
    items->read(from, items->locate(self, items->member));
}

std::unique_ptr<Object> ReadPart(const Reader& from, const TypeInfo& declared, ObjectTest fits) {
    if (IsFalse(from.Raw())) return nullptr;
    // A plain table makes the declared type itself; a class name picks another type, which must
    // pass `fits`.
    const TypeInfo* type = from.Raw().ClassName().empty() ? &declared : FindType(from.Raw().ClassName());
    std::unique_ptr<Object> part = type && type->create ? type->create() : nullptr;
    // The header's Read casts the part statically to the wanted type and relies on this test.
    // Expect throws here, so `type` is not null below.
    if (!part || !fits(*part)) from.Expect(false, "a kind of " + declared.name);
    ReadFields(from, *type, part.get());
    return part;
}

Object* ReadReference(const Reader& from, const std::type_info& wanted, ObjectTest fits) {
    if (IsFalse(from.Raw())) return nullptr;
    Object& target = ResolveReference(from);
    if (fits(target)) return &target;

    // Naming an object is enough to refer to a component on it: the first that fits is taken.
    if (const auto* object = dynamic_cast<GameObject*>(&target))
        for (Component* component : object->GetComponents<Component>())
            if (fits(*component)) return component;
    from.Fail(fmt::format("{} neither is nor has a {}", target.ToString(), TypeEntry(wanted).name));
}

WiredCalls ReadWiredCalls(const Reader& from) {
    // A single call needs no list around it. Anything but a plain table goes to ReadWiredCall,
    // which reports whatever is not a call.
    if (!from.Raw().IsTable() || !from.Raw().ClassName().empty()) return {ReadWiredCall(from)};
    WiredCalls calls;
    for (int i = 0; i < from.Size(); ++i) calls.push_back(ReadWiredCall(from[i]));
    return calls;
}

Object* Remapped(Handle original, const Remap& remap) {
    Object* object = original.Resolve();
    const auto copy = remap.find(object);
    // An object outside the copied set is not in the map, so the copy goes on referring to the
    // original.
    return copy == remap.end() ? object : copy->second;
}

WiredCalls Remapped(WiredCalls calls, const Remap& remap) {
    for (WiredCall& call : calls) {
        call.target = Remapped(call.target.GetHandle(), remap);
        call.constantObject = Remapped(call.constantObject.GetHandle(), remap);
    }
    return calls;
}

}
