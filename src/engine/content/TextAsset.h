#pragma once

#include <string>

#include "engine/content/Assets.h"

namespace Engine {

/// A text that is data, such as an XML list: `TextAsset { text = [[ ... ]] }`.
class TextAsset final : public Asset {
public:
    static void Describe(Type<TextAsset>& type) { type.Field("text", &TextAsset::m_text); }

    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};

}
