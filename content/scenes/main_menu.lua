return scene "Main_Menu" {}
