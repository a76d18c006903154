/*
 * Creates the avatar child on the first Show, then gives it a new recipe and builds it at each
 * call. The model template and the animator controller count only at creation; later calls change
 * just the race, the shape and the slots. The design must have an avatarTemplate, because Show
 * dereferences it.
 */
#include "game/core/avatars/AvatarGenerator.h"

#include "engine/avatar/Avatar.h"
#include "game/core/avatars/AvatarAssembly.h"

namespace Velmorian {

void AvatarGenerator::Show(const AvatarDesign& design, const FigureGenerator& generator) {
    if (!m_avatar) CreateAvatar(design, generator);
    const AvatarTemplate& body = *design.avatarTemplate;
    m_avatar->Recipe() = {
        .race = body.race,
        .shape = std::make_shared<BodyShape>(design.humanoidDNA),
        .slots = AvatarAssembly::Assemble(body, design, design, AvatarAssembly::FaceOrder::EyebrowsFirst),
    };
    m_avatar->Build();
}

void AvatarGenerator::CreateAvatar(const AvatarDesign& design, const FigureGenerator& generator) {
    GameObject& figure =
        design.modelTemplate ? Instantiate(*design.modelTemplate, &Owner()) : GameObject::Create({}, &Owner());
    figure.SetName("avatar");
    m_avatar = figure.AddComponent<Avatar>();
    m_avatar->Initialize(generator);
    if (design.animatorController) m_avatar->SetAnimatorController(*design.animatorController);
    // The handlers are added before Show starts the first build, so that its Created event is not
    // missed.
    m_avatar->Created.Add(this, [this] { CharacterCreated(); });
    m_avatar->Updated.Add(this, [this] { CharacterUpdated(); });
}

}
