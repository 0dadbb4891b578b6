# Turns each `setting(kName "value")` of the settings file into `settings::kName` of "BuildSettings.h".

set(KELVARIS_SETTINGS ${PROJECT_SOURCE_DIR}/settings.cmake CACHE FILEPATH "The file of build settings")

function(setting name value)
    set(SETTING_LINES "${SETTING_LINES}inline constexpr char ${name}[] = R\"setting(${value})setting\";\n" PARENT_SCOPE)
endfunction()

# channel(ID KEY VALUE [KEY VALUE]...) adds to `settings::kChannelValues`.
function(channel id)
    foreach(index RANGE 2 ${ARGC} 2)
        math(EXPR keyIndex "${index} - 1")
        string(APPEND CHANNEL_LINES "{${id}, \"${ARGV${keyIndex}}\", R\"setting(${ARGV${index}})setting\"},\n")
    endforeach()
    set(CHANNEL_LINES "${CHANNEL_LINES}" PARENT_SCOPE)
endfunction()

block(PROPAGATE SETTING_LINES CHANNEL_LINES)
    include(${KELVARIS_SETTINGS})
endblock()

file(CONFIGURE OUTPUT ${GENERATED_DIR}/BuildSettings.h @ONLY CONTENT [[
#pragma once

namespace settings {
@SETTING_LINES@
struct ChannelValue { int channel; const char* key; const char* text; };
inline constexpr ChannelValue kChannelValues[] = {
@CHANNEL_LINES@};
}
]])
