find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz libutf8proc)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
pkg_check_modules(FFT REQUIRED IMPORTED_TARGET kissfft-float)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    Threads::Threads glm::glm nlohmann_json::nlohmann_json PkgConfig::SDL PkgConfig::GLES PkgConfig::BULLET
    PkgConfig::TEXT PkgConfig::STB PkgConfig::VORBIS PkgConfig::FFT)
