new_game()
wait(1)
screenshot "/tmp/play.png"
press "PauseMenu"; wait(0.5)
screenshot "/tmp/pause.png"
