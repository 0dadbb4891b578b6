# Turns each `setting(kName "value")` of the settings file into `settings::kName` of "BuildSettings.h".

set(KELVARIS_SETTINGS ${PROJECT_SOURCE_DIR}/settings.cmake CACHE FILEPATH "The file of build settings")

function(setting name value)
    set(SETTING_LINES "${SETTING_LINES}inline constexpr char ${name}[] = R\"setting(${value})setting\";\n" PARENT_SCOPE)
endfunction()

include(${KELVARIS_SETTINGS})
file(CONFIGURE OUTPUT ${GENERATED_DIR}/BuildSettings.h @ONLY
    CONTENT "#pragma once\n\nnamespace settings {\n@SETTING_LINES@}\n")
