return ProjectPrefs { data = {} }
