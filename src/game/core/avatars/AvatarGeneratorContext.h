#pragma once

#include "game/Common.h"

namespace Engine {
class FigureGenerator;
}

namespace Velmorian {

/// Holds the generator that all figures of a scene share.
class AvatarGeneratorContext final : public Component, public Singleton<AvatarGeneratorContext> {
public:
    static void Describe(Type<AvatarGeneratorContext>& type);

    /// Made from the template "avatar_generator_context" on first use.
    static AvatarGeneratorContext& GetInstance();

    FigureGenerator& Generator() const { return *m_generator; }

private:
    void OnCreate() override { ClaimInstance(); }

    Ref<FigureGenerator> m_generator;
};

}
