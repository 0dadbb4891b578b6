# kelvaris_dependencies: the system libraries that the library stands on, and its include roots.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
find_package(JNI REQUIRED COMPONENTS JVM)

# Lua is the C++ build, in which an error unwinds the stack and runs destructors.
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    freetype2 glesv2 gumbo jsoncpp libcurl libjpeg libpng lua5.1-c++ minizip protobuf pugixml SDL2_mixer zlib)
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

add_library(kelvaris_dependencies INTERFACE)
target_include_directories(kelvaris_dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(kelvaris_dependencies SYSTEM INTERFACE ${GENERATED_DIR})
target_link_libraries(kelvaris_dependencies INTERFACE ${TOLUA_LIBRARY} PkgConfig::system JNI::JNI Threads::Threads)
target_link_options(kelvaris_dependencies INTERFACE LINKER:--as-needed)
