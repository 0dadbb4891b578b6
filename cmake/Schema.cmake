# kelvaris_Protobuf: the C++ message classes, included as "Protobuf/Name.pb.h". SCHEMA_JAVA: the same in Java.

file(GLOB SCHEMA_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/Protobuf/*.proto)
find_program(PROTOC protoc REQUIRED)

foreach(schema IN LISTS SCHEMA_FILES)
    cmake_path(GET schema STEM name)
    list(APPEND schema_code ${GENERATED_DIR}/Protobuf/${name}.pb.cc ${GENERATED_DIR}/Protobuf/${name}.pb.h)
    list(APPEND SCHEMA_JAVA ${GENERATED_DIR}/com/quil/game/protocol/${name}.java)
endforeach()

# The compiler warns of unused imports. They stay, so that the files are the same as the servers'.
file(MAKE_DIRECTORY ${GENERATED_DIR}/Protobuf)
add_custom_command(OUTPUT ${schema_code} ${SCHEMA_JAVA}
    COMMAND ${PROTOC} -I ${PROJECT_SOURCE_DIR}/src/Protobuf
        --cpp_out=${GENERATED_DIR}/Protobuf --java_out=${GENERATED_DIR} ${SCHEMA_FILES}
    DEPENDS ${SCHEMA_FILES}
    COMMENT "Generating the message classes")
add_custom_target(schema_code DEPENDS ${schema_code})

add_library(kelvaris_Protobuf OBJECT ${schema_code})
target_link_libraries(kelvaris_Protobuf PRIVATE kelvaris_dependencies)
add_dependencies(kelvaris_Protobuf schema_code)
