# fuzzer: the targets of tests/fuzz/ under libFuzzer, in the builds that are instrumented for it.

if(KELVARIS_SANITIZE MATCHES fuzzer)
    file(GLOB fuzzer_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
    list(FILTER fuzzer_sources EXCLUDE REGEX "Test\\.cpp$")
    add_executable(fuzzer ${fuzzer_sources})
    link_floors(fuzzer all)
    target_link_libraries(fuzzer PRIVATE test_support)
    target_link_options(fuzzer PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzer demo_package)
endif()
