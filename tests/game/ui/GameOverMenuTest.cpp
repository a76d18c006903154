/*
 * Kills the hero with real damage and checks that the game over menu waits for a delay that a
 * pause holds up, then pauses the game itself and disables the buttons that need a save.
 */
#include "HeroScreenTest.h"
#include "engine/ui/Button.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

class GameOverMenuTest : public HeroScreenTest {
protected:
    void Die() {
        for (int blow = 0; blow < 10 && !Player().IsDead(); ++blow) {
            Player().GetCharacter().TakeDamage(nullptr, 100000);
            RunFor(0.5f);
        }
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(Player().IsDead());
    }
    static bool CanPress(std::string_view button) { return Shown(button).GetComponent<Button>()->IsInteractable(); }
};

TEST_F(GameOverMenuTest, OpensAfterItsDelayInGameTimeAndOffersOnlyWhatThereIs) {
    Die();
    // Half a second has passed since the last blow, so the delay must be longer than that.
    EXPECT_FALSE(Shows("You Have Fallen"));
    TimeManager::Pause();
    RunFor(3.0f);
    EXPECT_FALSE(Shows("You Have Fallen")) << "the delay stands still with the clock";
    TimeManager::UnPause();
    RunFor(2.0f);
    ASSERT_TRUE(Shows("You Have Fallen"));
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_FALSE(CanPress("Load Last Save")) << "there is no save";
    EXPECT_FALSE(CanPress("Load Game"));
    EXPECT_TRUE(CanPress("Quit to Menu"));
}

}
}
