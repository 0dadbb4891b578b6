# libkelvaris.so. Each folder of src/ is an object library, so that the linker drops no load-time registration.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/floors.txt)
file(STRINGS src/floors.txt floor_lines REGEX "^[0-9]")

foreach(line IN LISTS floor_lines)
    string(REGEX MATCH "^([0-9]+) (.+)$" _ "${line}")
    set(folder ${CMAKE_MATCH_2})
    set(FLOOR_OF_${folder} ${CMAKE_MATCH_1})

    # The schema's library is made of generated code, and exists already.
    if(NOT TARGET kelvaris_${folder})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
        add_library(kelvaris_${folder} OBJECT ${sources})
        target_link_libraries(kelvaris_${folder} PRIVATE kelvaris_dependencies)
        add_dependencies(kelvaris_${folder} schema_code)
    endif()
    list(APPEND LIBRARY_FOLDERS ${folder})
endforeach()

# Links a folder of src/ and the floors below it into `target`; for any other name, the whole library.
function(link_floors target top)
    foreach(folder IN LISTS LIBRARY_FOLDERS)
        if(NOT DEFINED FLOOR_OF_${top} OR folder STREQUAL top OR FLOOR_OF_${folder} LESS FLOOR_OF_${top})
            target_link_libraries(${target} PRIVATE kelvaris_${folder})
        endif()
    endforeach()
    target_link_libraries(${target} PRIVATE kelvaris_dependencies)
endfunction()

add_library(kelvaris SHARED)
link_floors(kelvaris all)
target_link_options(kelvaris PRIVATE LINKER:--no-undefined LINKER:--version-script=${PROJECT_SOURCE_DIR}/src/exports.map)
set_target_properties(kelvaris PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/exports.map)
