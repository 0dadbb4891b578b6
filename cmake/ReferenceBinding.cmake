# The binding that the tolua++ generator makes of a small class, which the binder's benchmark is measured against.

find_program(TOLUA_GENERATOR tolua++5.1 REQUIRED)

set(description ${PROJECT_SOURCE_DIR}/bench/engine/Counter.pkg)
set(binding ${GENERATED_DIR}/CounterBinding.cpp)
add_custom_command(OUTPUT ${binding} COMMAND ${TOLUA_GENERATOR} -n Counter -o ${binding} ${description} DEPENDS ${description})
set_source_files_properties(${binding} PROPERTIES COMPILE_OPTIONS -w)
target_sources(engine_bench PRIVATE ${binding})
