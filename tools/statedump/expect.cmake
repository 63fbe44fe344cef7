# Runs statedump once and checks its exit status and output.
#   -DSTATEDUMP=<binary> -DSTATUS=<expected exit status>
#   -DARGS=<arguments separated by |>            (optional)
#   -DSETTINGS=<settings JSON text> -DNAME=<name>  (optional: written to a file, passed last)
#   -DSTDOUT=<regex> -DSTDERR=<regex>            (optional: must match)
# Standard input is empty, so a run without a settings file reads "{}".
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED SETTINGS)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/statedump_${NAME}.json")
  file(WRITE "${file}" "${SETTINGS}")
  list(APPEND args "${file}")
endif()
execute_process(COMMAND "${STATEDUMP}" ${args} INPUT_FILE /dev/null
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "statedump ${args}\nexit status: ${status}\nstdout:\n${out}\nstderr:\n${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}\n${report}")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "stdout does not match ${STDOUT}\n${report}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "stderr does not match ${STDERR}\n${report}")
endif()
