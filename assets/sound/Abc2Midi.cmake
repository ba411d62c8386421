# Turns one tune written in ABC into a standard MIDI file, and fails the build on any
# complaint of abc2midi, so that a slip in a tune (a bar too long, an unknown chord) is
# caught when it is made rather than heard later.
#   cmake -DABC2MIDI=<program> -DINPUT=<tune.abc> -DOUTPUT=<tune.mid> -P Abc2Midi.cmake
execute_process(COMMAND ${ABC2MIDI} ${INPUT} -o ${OUTPUT}
                OUTPUT_VARIABLE said ERROR_VARIABLE complained RESULT_VARIABLE result)
string(REGEX REPLACE "[^\n]*writing MIDI file[^\n]*\n?" "" said "${said}")
string(REGEX REPLACE "[0-9.]+ [^\n]* abc2midi\n?" "" said "${said}")
string(STRIP "${said}${complained}" problems)
if(NOT result EQUAL 0 OR NOT problems STREQUAL "")
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "abc2midi could not take ${INPUT} as it is:\n${problems}")
endif()
