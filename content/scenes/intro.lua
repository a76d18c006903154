return scene "Intro" { instance "boot/services" {} }
