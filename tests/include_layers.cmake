# Fails when a source includes a layer above its own: the core never sees Qt or the gui, the
# state never sees what is built on it, the screen's rows (view) sit below both the screen and
# the dialogs, the dialogs never see the screen, the gui's services never see the screen or
# start-up.
#   cmake -DROOT=<source dir> -P include_layers.cmake
set(rules
  "src/core => #include <Q"
  "src/core => #include \"(app|services)/"
  "src/core/common => #include \"(state|equipment|engine|view|screen|dialogs|exchange)/"
  "src/core/state => #include \"(equipment|engine|view|screen|dialogs|exchange)/"
  "src/core/equipment => #include \"(engine|view|screen|dialogs|exchange)/"
  "src/core/engine => #include \"(view|screen|dialogs|exchange)/"
  "src/core/view => #include \"(equipment|engine|screen|dialogs|exchange)/"
  "src/core/dialogs => #include \"(screen|exchange)/"
  "src/gui/services => #include \"(screen|dialogs|exchange|app)/"
  "src/gui/screen => #include \"app/"
  "src/gui/dialogs => #include \"app/")
set(failures "")
foreach(rule IN LISTS rules)
  string(FIND "${rule}" " => " split)
  string(SUBSTRING "${rule}" 0 ${split} folder)
  math(EXPR split "${split} + 4")
  string(SUBSTRING "${rule}" ${split} -1 pattern)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include ")
    foreach(line IN LISTS includes)
      if(line MATCHES "^${pattern}")
        file(RELATIVE_PATH name ${ROOT} ${source})
        string(APPEND failures "\n  ${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes that point upward:${failures}")
endif()
