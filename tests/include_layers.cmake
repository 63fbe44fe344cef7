# Fails when a source includes a layer above its own: the core never sees Qt or the gui, the
# state never sees what is built on it, the screen's rows (view) sit below both the screen and
# the dialogs, the dialogs never see the screen, the gui's services never see the screen or
# start-up, the generic Qt Quick items see nothing of the program, the list models see only
# the rows they are handed, and the gui's bridges stand dialogs below screen below exchange.
#   cmake -DROOT=<source dir> [-DEXTRA_RULES=<rule>;...] -P include_layers.cmake
#
# Both libraries have folders of the same names (screen/, dialogs/, exchange/), so an include
# string alone does not say which one it means. Each quoted include is resolved as the compiler
# resolves it (the including file's own folder, then its library's root, then the other one's)
# and a rule names the folders, under src/, that a source folder must not reach:
#   "<source folder> => <regex on the resolved path, relative to src/>"
#   "<source folder> => <regex> except <regex>"
# A rule whose regex starts with "<" matches the include's text instead (system headers).
# Each rule also names an include that breaks it; the script first checks that every rule
# refuses its planted include, and that its folder holds sources, so a rule that can no longer
# fail (its planted include gone, its folder renamed or emptied) is found too. EXTRA_RULES adds
# rules in the same form (the ctest that proves a rule over an empty folder fails).
#   rule :: planted include
set(rules
  "src/core => <Q :: <QString>"
  "src/core => ^gui/ :: \"services/bundled_images.h\""
  "src/core/common => ^core/(state|equipment|engine|view|screen|dialogs|exchange)/ :: \"state/state.h\""
  "src/core/state => ^core/(equipment|engine|view|screen|dialogs|exchange)/ :: \"view/view_model.h\""
  "src/core/equipment => ^core/(engine|view|screen|dialogs|exchange)/ :: \"engine/rebuild.h\""
  "src/core/engine => ^core/(view|screen|dialogs|exchange)/ :: \"screen/actions.h\""
  "src/core/view => ^core/(equipment|engine|screen|dialogs|exchange)/ :: \"screen/slider_steps.h\""
  "src/core/dialogs => ^core/(screen|exchange)/ :: \"screen/panels.h\""
  "src/gui/services => ^core/(screen|dialogs|exchange)/|^gui/(screen|dialogs|exchange|app|items|models)/ :: \"screen/page.h\""
  "src/gui/items => ^core/|^gui/(screen|dialogs|exchange|services|app|models)/ :: \"view/view_model.h\""
  "src/gui/models => ^core/(state|equipment|engine|screen|dialogs|exchange)/|^gui/(screen|dialogs|exchange|app|items|services)/ except ^gui/services/bundled_images\\.h$ :: \"screen/actions.h\""
  "src/gui/dialogs => ^gui/app/ :: \"app/app_root.h\""
  "src/gui/dialogs => ^gui/screen/ :: \"screen/page.h\""
  "src/gui/dialogs => ^gui/exchange/ :: \"exchange/video_feed.h\""
  "src/gui/screen => ^gui/app/ :: \"app/app_root.h\""
  "src/gui/screen => ^gui/exchange/ :: \"exchange/build_files.h\""
  "src/gui/exchange => ^gui/app/ :: \"app/app_root.h\""
  ${EXTRA_RULES})

# Sets ${out} to the path under src/ that an include line of the source `source` (relative to
# ROOT) reaches, or to the include's text for a system header, or to "" when nothing matches
# (a generated header).
function(resolve_include source line out)
  if(NOT line MATCHES "^#include \"([^\"]+)\"")
    string(REGEX REPLACE "^#include[ \t]*" "" text "${line}")
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  set(name "${CMAKE_MATCH_1}")
  get_filename_component(folder "${source}" DIRECTORY)
  if(source MATCHES "^src/gui/")
    set(roots "${folder}" src/gui src/core)
  else()
    set(roots "${folder}" src/core src/gui)
  endif()
  foreach(root IN LISTS roots)
    if(EXISTS "${ROOT}/${root}/${name}")
      file(RELATIVE_PATH reached "${ROOT}/src" "${ROOT}/${root}/${name}")
      set(${out} "${reached}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Sets ${out} to TRUE when the include line of `source` breaks `rule`.
function(breaks rule source line out)
  set(${out} FALSE PARENT_SCOPE)
  string(FIND "${rule}" " => " split)
  math(EXPR split "${split} + 4")
  string(SUBSTRING "${rule}" ${split} -1 pattern)
  set(allowed "")
  string(FIND "${pattern}" " except " split)
  if(split GREATER -1)
    math(EXPR after "${split} + 8")
    string(SUBSTRING "${pattern}" ${after} -1 allowed)
    string(SUBSTRING "${pattern}" 0 ${split} pattern)
  endif()
  resolve_include("${source}" "${line}" reached)
  if(reached STREQUAL "")
    return()
  endif()
  if(pattern MATCHES "^<")
    string(REGEX REPLACE "^#include[ \t]*" "" text "${line}")
    if(NOT text MATCHES "^${pattern}")
      return()
    endif()
  elseif(NOT reached MATCHES "${pattern}")
    return()
  endif()
  if(NOT allowed STREQUAL "" AND reached MATCHES "${allowed}")
    return()
  endif()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

set(failures "")
foreach(entry IN LISTS rules)
  string(FIND "${entry}" " :: " split)
  string(SUBSTRING "${entry}" 0 ${split} rule)
  math(EXPR split "${split} + 4")
  string(SUBSTRING "${entry}" ${split} -1 planted)
  string(FIND "${rule}" " => " split)
  string(SUBSTRING "${rule}" 0 ${split} folder)

  breaks("${rule}" "${folder}/planted.cpp" "#include ${planted}" caught)
  if(NOT caught)
    string(APPEND failures "\n  the rule \"${rule}\" lets a planted #include ${planted} through")
  endif()

  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  if(NOT sources)
    string(APPEND failures "\n  the rule \"${rule}\" holds for no source: ${folder} has no .h or .cpp")
  endif()
  foreach(path IN LISTS sources)
    file(RELATIVE_PATH source ${ROOT} ${path})
    file(STRINGS ${path} includes REGEX "^#include ")
    foreach(line IN LISTS includes)
      breaks("${rule}" "${source}" "${line}" broken)
      if(broken)
        string(APPEND failures "\n  ${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes that point upward:${failures}")
endif()
