#pragma once

#include "engine/content/Assets.h"

namespace Engine {

class Texture;

enum class Shader {
    Lit,
    Unlit,
    Additive,
    Dissolve,  ///< Eaten away as "_Amount" goes from 0 to 1, with an edge of the material's colour.
    Ice,       ///< The material's colour in place of the mesh's, with a bright rim.
};

/// How a mesh is shaded. Copy one with Assets::CreateCopy, and Destroy() the copy.
/// Meshes carry their own colours, so the named textures and vectors are only kept for whoever set them.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Plain and lit: what a renderer without authored materials uses.
    static Material& Default();

    Shader GetShader() const { return m_shader; }
    void SetShader(Shader shader) { m_shader = shader; }
    /// Multiplies the mesh's colours. Below full alpha the mesh is see-through and casts no shadow.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool IsSeeThrough() const { return m_shader == Shader::Additive || m_color.a < 1.0f; }

    /// True for "_Color" and "_MainTex", for the dissolve shader's "_Amount" and "_BumpTex", and for all that was set.
    bool HasProperty(Name name) const;
    // What was never set reads as zero or none.
    float GetFloat(Name name) const;
    void SetFloat(Name name, float value) { m_floats[name] = value; }
    Vec4 GetVector(Name name) const;
    void SetVector(Name name, Vec4 value) { m_vectors[name] = value; }
    Texture* GetTexture(Name name) const;

private:
    Shader m_shader = Shader::Lit;
    Color m_color;
    std::map<Name, float> m_floats;
    std::map<Name, Vec4> m_vectors;
    std::map<Name, Ref<Texture>> m_textures;
};

}
