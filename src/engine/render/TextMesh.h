#pragma once

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"

namespace Engine {

class DrawList;
struct View;

/// One outlined line of text, centred on its object and scaled with it. It faces the camera and is never hidden by
/// scenery, so a text that belongs to a thing in the world is given a reach past which it is not drawn.
class TextMesh final : public Component {
public:
    static void Describe(Type<TextMesh>& type);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    void Draw(const View& view, DrawList& list) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string m_text;
    Color m_color;
    float m_size = 0.3f;   ///< Metres.
    float m_reach = 0.0f;  ///< Metres from the camera past which it is not drawn; 0 draws it at any distance.
};

}
