#include "support/EngineTest.h"

using namespace Engine;

TEST_F(GameTest, EveryContentFileLoads) {
    const std::vector<std::string> paths = Assets::List("");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        try {
            Assets::LoadObject(path);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}
