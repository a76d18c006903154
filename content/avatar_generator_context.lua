return object "Avatar Generator" { FigureGenerator {}, AvatarGeneratorContext { generator = ref "." } }
