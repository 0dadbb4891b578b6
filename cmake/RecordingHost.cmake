# The Java side of the JavaHost fixture: recording-host.jar, whose classes are written from the desktop host's
# so that a test fails when that host lacks a method, and bare-host.jar, a host that provides nothing.

block()
    set(CMAKE_JAVA_COMPILE_FLAGS -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC -encoding UTF-8)
    set(fixtures ${PROJECT_SOURCE_DIR}/tests/support/java)
    set(folder ${GENERATED_DIR}/recording-host)
    set(classes engine/EngineHelper vemor/GameActivity vemor/GameConfig vemor/AnalyticsToolHelp vemor/LastLoginHelp
        vemor/platform/dravix/ZIRKActivity)
    list(TRANSFORM classes PREPEND com/pelomar/)
    list(TRANSFORM classes REPLACE ".+" "${folder}/\\0.java" OUTPUT_VARIABLE written)

    get_target_property(host_jar host JAR_FILE)
    add_custom_command(OUTPUT ${written}
        COMMAND ${Java_JAVA_EXECUTABLE} -XX:TieredStopAtLevel=1 -cp ${host_jar} ${fixtures}/RecordingHostWriter.java
                ${folder} ${classes}
        DEPENDS host ${host_jar} ${fixtures}/RecordingHostWriter.java)
    add_jar(recording-host SOURCES ${fixtures}/Recorder.java ${written})
    add_jar(bare-host SOURCES ${fixtures}/bare/EngineHelper.java)
endblock()

add_dependencies(test_support recording-host bare-host)
set_source_files_properties(tests/support/JavaHost.cpp PROPERTIES COMPILE_DEFINITIONS "JVM_LIBRARY=\"${JAVA_JVM_LIBRARY}\"")
# The JVM finds the natives in the test program itself.
target_link_options(test_support INTERFACE LINKER:--export-dynamic)
