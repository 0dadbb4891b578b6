# server.jar: the stand-in game server and web server, beside protocol.jar with the message classes.

include(UseJava)
find_jar(PROTOBUF_JAR protobuf)
if(NOT PROTOBUF_JAR)
    message(FATAL_ERROR "protobuf.jar is missing: install libprotobuf-java")
endif()

block()
    # A compiler that runs for seconds is done sooner without its own optimiser.
    set(CMAKE_JAVA_COMPILE_FLAGS -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC -encoding UTF-8)
    add_jar(protocol SOURCES ${SCHEMA_JAVA} INCLUDE_JARS ${PROTOBUF_JAR})
    add_dependencies(protocol schema_code)

    set(manifest ${GENERATED_DIR}/server.mf)
    file(CONFIGURE OUTPUT ${manifest} CONTENT "Class-Path: protocol.jar ${PROTOBUF_JAR}\n")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS server/*.java)
    list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Xlint:all,-path -Werror)
    add_jar(server SOURCES ${sources} INCLUDE_JARS protocol ${PROTOBUF_JAR}
        ENTRY_POINT com.pelomar.server.Main MANIFEST ${manifest})
endblock()
