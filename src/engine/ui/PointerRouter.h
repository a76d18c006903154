#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Turns what the mouse and the fingers did into calls of the pointer handlers under them.
class PointerRouter {
public:
    /// Raised with the object that is about to hear of a press, or none.
    Event<GameObject*> Pressing;

    /// Delivers this frame's input.
    void Update();

private:
    /// One pointer from its press to its release.
    struct Gesture {
        Pointer pointer;
        Ref<GameObject> pressed;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;  ///< Until it has been offered the drag.
        Vec2 lastDragPosition;
    };

    void Press(int id, Vec2 position);
    void Move(Gesture& gesture, Vec2 position);
    void OfferDrag(Gesture& gesture);
    /// Without a position, the gesture is called off: no click or drop comes of it.
    void Release(int id, std::optional<Vec2> position);
    static void LetGo(Gesture& gesture);
    static void EndDrag(Gesture& gesture);

    std::vector<Gesture> m_gestures;
};

}
