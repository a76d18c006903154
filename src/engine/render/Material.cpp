/*
 * Stores a material's shader, colour and named values, and answers lookups by name. The three
 * getters share one lookup that never adds an entry, so reading a value cannot change what
 * HasProperty reports.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

template <class T>
T ValueOrZero(const std::map<Name, T>& values, Name name) {
    const auto found = values.find(name);
    return found == values.end() ? T{} : found->second;
}

}

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::m_shader);
    type.Field("color", &Material::m_color);
    type.Field("floats", &Material::m_floats);
    type.Field("vectors", &Material::m_vectors);
    type.Field("textures", &Material::m_textures);
}

Material& Material::Default() {
    // A reference to the world's own slot, so the material made on first use is kept there and
    // shared by later callers.
    Ref<Material>& material = RenderWorld::Get().defaultMaterial;
    if (!material) material = Assets::Create<Material>();
    return *material;
}

bool Material::HasProperty(Name name) const {
    // These names count as present without an entry in the maps: GetVector("_Color") still reads
    // zero unless that vector was set, as the colour has its own field.
    if (name == "_Color" || name == "_MainTex") return true;
    if (m_shader == Shader::Dissolve && (name == "_Amount" || name == "_BumpTex")) return true;
    return m_floats.contains(name) || m_vectors.contains(name) || m_textures.contains(name);
}

float Material::GetFloat(Name name) const {
    return ValueOrZero(m_floats, name);
}

Vec4 Material::GetVector(Name name) const {
    return ValueOrZero(m_vectors, name);
}

Texture* Material::GetTexture(Name name) const {
    return ValueOrZero(m_textures, name);
}

}
