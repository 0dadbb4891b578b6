# One program for each folder of tests/ (<folder>_tests) and of bench/ (<folder>_bench), linked with the
# folder of src/ that has its name and with the floors below. CTest runs each test in a process of its own.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
include(GoogleTest)

# An archive, so that a program takes only the fixtures it uses.
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC kelvaris_dependencies GTest::gmock PkgConfig::egl)
set_source_files_properties(tests/support/Paths.cpp PROPERTIES
    COMPILE_DEFINITIONS "SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";BUILD_DIR=\"${PROJECT_BINARY_DIR}\"")
add_dependencies(test_support schema_code server)
include(cmake/RecordingHost.cmake)

add_library(test_main OBJECT tests/support/main/Main.cpp)
target_link_libraries(test_main PUBLIC GTest::gmock)

file(GLOB bench_support_sources CONFIGURE_DEPENDS bench/support/*.cpp)
add_library(bench_support STATIC EXCLUDE_FROM_ALL ${bench_support_sources})
target_include_directories(bench_support PUBLIC bench)
target_link_libraries(bench_support PUBLIC test_support benchmark::benchmark)

# Adds the program `<folder>_<kind>` for each folder of `kind`, and lists those folders in `result`.
function(add_programs kind result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${kind} ${kind}/*.cpp)
    list(TRANSFORM files REPLACE "/.*" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(REMOVE_ITEM folders support)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE sources ${kind}/${folder}/*.cpp)
        add_executable(${folder}_${kind} ${sources})
        set_target_properties(${folder}_${kind} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${kind})
        link_floors(${folder}_${kind} ${folder})
    endforeach()
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

add_programs(tests test_folders)
foreach(folder IN LISTS test_folders)
    # The tests' own code is not worth the optimiser's time.
    target_compile_options(${folder}_tests PRIVATE -O0)
    target_link_libraries(${folder}_tests PRIVATE test_main test_support)
    add_dependencies(${folder}_tests demo_package)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${folder})
endforeach()
add_dependencies(runs_tests kelvaris host server demo_package)

add_programs(bench bench_folders)
foreach(folder IN LISTS bench_folders)
    set_target_properties(${folder}_bench PROPERTIES EXCLUDE_FROM_ALL ON)
    target_link_libraries(${folder}_bench PRIVATE bench_support)
    add_dependencies(${folder}_bench demo_package)
endforeach()
