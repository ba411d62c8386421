# Fails unless msgfmt accepts CATALOGUE and reports every entry translated, none fuzzy.
# Usage: cmake -DMSGFMT=<msgfmt> -DCATALOGUE=<file.po> -P CheckCatalogue.cmake
execute_process(
    COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${CATALOGUE}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message(STATUS "${CATALOGUE}: ${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msgfmt rejects ${CATALOGUE}")
endif()
if(output MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "${CATALOGUE} has untranslated or fuzzy entries")
endif()
if(NOT output MATCHES "[1-9][0-9]* translated message")
    message(FATAL_ERROR "${CATALOGUE} has no translated entries")
endif()
