# The desktop host: host.jar, its window library, and `launch`, the script that starts them on this build's library.

include(UseJava)

block()
    set(CMAKE_JAVA_COMPILE_FLAGS -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC -encoding UTF-8 -Xlint:all,-path -Werror)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS host/java/*.java)
    add_jar(host SOURCES ${sources} ENTRY_POINT com.pelomar.desktop.Main)

    pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
    add_library(kelvaris_window SHARED host/native/Window.cpp)
    target_link_libraries(kelvaris_window PRIVATE PkgConfig::sdl JNI::JNI)
    add_dependencies(host kelvaris_window)

    if(KELVARIS_SANITIZE MATCHES address)
        # The sanitizer must be loaded before the JVM, and must find the C++ runtime to intercept exceptions.
        # The JVM raises SIGSEGV on purpose, and never frees its own memory.
        set(SANITIZER_ENVIRONMENT "LD_PRELOAD=libasan.so.8:libstdc++.so.6 ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
    endif()
    configure_file(host/launch.in launch @ONLY)
endblock()
