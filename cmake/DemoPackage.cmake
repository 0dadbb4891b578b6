# Assembles the demo package in package/ of the build folder. demo/README.md says what becomes of each source.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LAME lame REQUIRED)
find_file(DEMO_TEXT_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
find_file(DEMO_TITLE_FONT Vollkorn-Bold.ttf PATHS /usr/share/fonts/truetype/vollkorn REQUIRED)

set(DEMO_SOURCE ${PROJECT_SOURCE_DIR}/demo)
set(DEMO_PACKAGE ${PROJECT_BINARY_DIR}/package)
set(DEMO_SCRATCH ${PROJECT_BINARY_DIR}/demo)
set(DEMO_JAVA ${Java_JAVA_EXECUTABLE} -Djava.awt.headless=true -XX:TieredStopAtLevel=1)

# Takes the arguments of add_custom_command that follow OUTPUT, and makes the outputs part of the package's target.
function(demo_make outputs)
    list(GET outputs 0 first)
    cmake_path(GET first PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${outputs} ${ARGN} VERBATIM)
    set_property(GLOBAL APPEND PROPERTY DEMO_OUTPUTS ${outputs})
endfunction()

function(demo_copy source name)
    demo_make(${DEMO_PACKAGE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${DEMO_PACKAGE}/${name} DEPENDS ${source})
endfunction()

# Draws every SVG below `from` as a PNG of the same name below `to`, and lists those in `result`.
function(demo_pictures from to result)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*.svg)
    set(pictures "")
    foreach(drawing IN LISTS drawings)
        cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
        cmake_path(GET drawing PARENT_PATH folder)
        file(GLOB neighbours ${from}/${folder}/*.svg) # A drawing may show another one of its folder.
        demo_make(${to}/${picture} COMMAND ${RSVG_CONVERT} -o ${to}/${picture} ${from}/${drawing} DEPENDS ${neighbours})
        list(APPEND pictures ${to}/${picture})
    endforeach()
    set(${result} ${pictures} PARENT_SCOPE)
endfunction()

function(demo_sheet name)
    set(out ${DEMO_PACKAGE}/sheets/${name})
    set(tool ${DEMO_SOURCE}/tools/SpriteSheet.java)
    demo_pictures(${DEMO_SOURCE}/sheets/${name} ${DEMO_SCRATCH}/${name} frames)
    demo_make("${out}.plist;${out}.png" COMMAND ${DEMO_JAVA} ${tool} ${out} ${frames} DEPENDS ${tool} ${frames})
endfunction()

function(demo_bitmap_font name font size top bottom)
    set(out ${DEMO_PACKAGE}/fonts/${name})
    set(tool ${DEMO_SOURCE}/tools/BitmapFont.java)
    demo_make("${out}.fnt;${out}.png" COMMAND ${DEMO_JAVA} ${tool} ${out} ${font} ${size} ${top} ${bottom} DEPENDS ${tool})
endfunction()

function(demo_sound score)
    cmake_path(GET score STEM name)
    set(wave ${DEMO_SCRATCH}/${name}.wav)
    set(out ${DEMO_PACKAGE}/audio/${name}.mp3)
    set(tool ${DEMO_SOURCE}/tools/Synthesizer.java)
    demo_make(${wave} COMMAND ${DEMO_JAVA} ${tool} ${score} ${wave} DEPENDS ${tool} ${score})
    demo_make(${out} COMMAND ${LAME} --quiet -b 96 ${wave} ${out} DEPENDS ${wave})
endfunction()

# The message definitions that the scripts' codec reads, from the same files as the C++ classes.
function(demo_schema)
    set(descriptors ${DEMO_SCRATCH}/schema.pb)
    set(out ${DEMO_PACKAGE}/lua/protobuf/Schema.lua)
    add_executable(schema_to_lua ${DEMO_SOURCE}/tools/SchemaToLua.cpp)
    target_link_libraries(schema_to_lua PRIVATE kelvaris_dependencies)
    demo_make(${descriptors} DEPENDS ${SCHEMA_FILES}
        COMMAND ${PROTOC} -I ${PROJECT_SOURCE_DIR}/src/Protobuf --include_imports --descriptor_set_out=${descriptors}
            ${SCHEMA_FILES})
    demo_make(${out} COMMAND schema_to_lua ${descriptors} ${out} DEPENDS schema_to_lua ${descriptors})
endfunction()

function(demo_package)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${DEMO_SOURCE} ${DEMO_SOURCE}/*)
    list(FILTER files EXCLUDE REGEX "^(README.md$|(art|sheets|sounds|steps|tools)/)")
    foreach(file IN LISTS files)
        demo_copy(${DEMO_SOURCE}/${file} ${file})
    endforeach()

    demo_pictures(${DEMO_SOURCE}/art ${DEMO_PACKAGE} pictures)

    file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${DEMO_SOURCE}/sheets ${DEMO_SOURCE}/sheets/*)
    foreach(sheet IN LISTS sheets)
        demo_sheet(${sheet})
    endforeach()

    file(GLOB scores CONFIGURE_DEPENDS ${DEMO_SOURCE}/sounds/*.score)
    foreach(score IN LISTS scores)
        demo_sound(${score})
    endforeach()

    demo_schema()

    demo_copy(${DEMO_TEXT_FONT} WQY.ttf)
    demo_copy(${DEMO_TITLE_FONT} fonts/title.ttf)
    demo_bitmap_font(text ${DEMO_TEXT_FONT} 24 FFFFFF FFFFFF)
    demo_bitmap_font(title ${DEMO_TITLE_FONT} 36 FFF6D0 EBBE5E)

    get_property(outputs GLOBAL PROPERTY DEMO_OUTPUTS)
    add_custom_target(demo_package ALL DEPENDS ${outputs})
endfunction()

demo_package()
