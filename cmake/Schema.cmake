# kelvaris_Protobuf: the C++ message classes, included as "Protobuf/Name.pb.h".

file(GLOB SCHEMA_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/Protobuf/*.proto)
if(NOT SCHEMA_FILES)
    return()
endif()
find_program(PROTOC protoc REQUIRED)

foreach(schema IN LISTS SCHEMA_FILES)
    cmake_path(GET schema STEM name)
    list(APPEND schema_code ${GENERATED_DIR}/Protobuf/${name}.pb.cc ${GENERATED_DIR}/Protobuf/${name}.pb.h)
endforeach()

file(MAKE_DIRECTORY ${GENERATED_DIR}/Protobuf)
add_custom_command(OUTPUT ${schema_code}
    COMMAND ${PROTOC} -I ${PROJECT_SOURCE_DIR}/src/Protobuf --cpp_out=${GENERATED_DIR}/Protobuf ${SCHEMA_FILES}
    DEPENDS ${SCHEMA_FILES}
    COMMENT "Generating the C++ message classes")
add_custom_target(schema_code DEPENDS ${schema_code})

add_library(kelvaris_Protobuf OBJECT ${schema_code})
target_link_libraries(kelvaris_Protobuf PRIVATE kelvaris_dependencies)
add_dependencies(kelvaris_Protobuf schema_code)
