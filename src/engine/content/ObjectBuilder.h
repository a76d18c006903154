#pragma once

#include <set>
#include <vector>

#include "engine/content/Reader.h"
#include "engine/object/GameObject.h"

namespace Engine {

/// Makes detached objects from `object` and `scene` tables, in two passes: the whole shape, then the components'
/// fields, which can therefore refer to any part of it.
class ObjectBuilder {
public:
    static std::vector<GameObject*> BuildScene(const Reader& source);

    GameObject& BuildShape(const Reader& source, GameObject* parent = nullptr);
    void ReadComponents();

private:
    void ReadProperties(const Reader& source, GameObject& object);
    void AddComponent(const Reader& source, GameObject& object);

    std::vector<std::pair<Component*, Reader>> m_unread;

    friend class StagedSceneBuild;
};

/// A scene's objects made over several frames, so that a large one (a tile of a streamed world) costs no frame much:
/// the shape when begun, then the components' fields a share at a time, and the roots handed over at the end. The
/// shares are weighed by the size of what each component reads, not by the time it took, so that a run repeats exactly.
class StagedSceneBuild {
public:
    explicit StagedSceneBuild(const Reader& source);
    StagedSceneBuild(const StagedSceneBuild&) = delete;
    StagedSceneBuild& operator=(const StagedSceneBuild&) = delete;
    /// What was never handed over goes.
    ~StagedSceneBuild();

    /// Reads the fields of one of `stepsLeft` equal shares of what is left.
    void Advance(int stepsLeft);
    /// Reads the rest and hands the roots over, detached.
    std::vector<GameObject*> Finish();

private:
    ObjectBuilder m_builder;
    GameObject* m_top = nullptr;
    std::vector<std::size_t> m_weights;  ///< Of each unread component, in reading order.
    std::size_t m_next = 0;
    std::size_t m_weightLeft = 0;
};

}
