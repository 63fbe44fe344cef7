# Fails when a C++ source or header is not formatted as the project's .clang-format says, as
# Debian 12's clang-format (14) applies it; lists the files to run `clang-format -i` on.
#   cmake -DCLANG_FORMAT=<clang-format-14> -DROOT=<source dir> -P clang_format.cmake
set(sources "")
foreach(folder src tests tools bench fuzz)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${report}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${line}")
    file(RELATIVE_PATH file ${ROOT} ${file})
    list(APPEND files ${file})
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(JOIN files "\n  " shown)
  message(FATAL_ERROR "Not formatted (status ${status}):\n  ${shown}\n${report}")
endif()
