# Runs TOOL with ARGS ("|"-separated) and checks how it ends: EXIT "zero" or
# "nonzero", and OUTPUT, a regular expression its stdout plus stderr must match.
#   cmake -DTOOL=... -DARGS="--theme|12" -DEXIT=nonzero -DOUTPUT="0 to 9" -P expect_run.cmake
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out TIMEOUT 120)
list(JOIN args " " shown)
message("${TOOL} ${shown}\n-> status ${status}\n${out}")
if(EXIT STREQUAL "zero" AND NOT status EQUAL 0)
  message(FATAL_ERROR "expected success, got status ${status}")
elseif(EXIT STREQUAL "nonzero" AND (status EQUAL 0 OR NOT status MATCHES "^[0-9]+$"))
  message(FATAL_ERROR "expected a refusal (a non-zero exit), got status ${status}")
endif()
if(NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match: ${OUTPUT}")
endif()
