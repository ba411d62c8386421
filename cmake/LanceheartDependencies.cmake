# Every library the game and its tools build against; all come from Debian packages
# (tools/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
# Reference implementations the data tests compare against.
pkg_check_modules(LHASA REQUIRED IMPORTED_TARGET liblhasa)
find_package(OpenSSL REQUIRED)
if(LH_BENCH)
    find_package(benchmark REQUIRED)
endif()
