find_package(PkgConfig REQUIRED)

# What every layer may include.
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE PkgConfig::FMT)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

# What only the engine's .cpp files include.
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet lua5.2-c++ openal freetype2 stb pugixml libcurl)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE ${RECAST} ${DETOUR})
