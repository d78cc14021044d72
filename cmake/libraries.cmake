find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)

pkg_check_modules(devices REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer ogg freetype2 harfbuzz libpng libcurl sqlite3)
# They ask for -pthread, which the C library no longer needs and the precompiled header refuses.
set_target_properties(PkgConfig::devices PROPERTIES INTERFACE_COMPILE_OPTIONS "")
# The window, where GL draws in software, is shown with X's own images.
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
find_package(spdlog REQUIRED)
