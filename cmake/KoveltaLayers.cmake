# Each library sees only its own headers and those of the libraries it links,
# so that the compiler rejects a layer reaching up: a rules file cannot
# include a toolkit header, nor a toolkit file a core one.
#
# kovelta_layer_headers(TARGET HEADER...) links each of TARGET's headers
# (paths under src/, "layout/rules/numbers.h") into an include root of its own,
# include/TARGET/ in the build tree, and gives TARGET that root instead of
# src/. A quoted include is also looked up beside the file that includes it,
# where a core file may sit next to the rules/ folder of its subsystem, so
# every build also checks that no quoted include in TARGET's files is found
# there (KoveltaIncludeCheck.cmake): includes always name the folder.
#
# A file's layer shows in its path: configuring fails when a source or header
# of TARGET does not match FOLDERS, a regular expression over its path under
# src/ (the rules in a rules/ folder, the toolkit in toolkit/, the core in
# neither).
function(kovelta_layer_headers target folders)
  foreach(file ${ARGN})
    kovelta_check_layer_folder(${target} "${folders}" "${file}")
  endforeach()
  get_target_property(layer_sources ${target} SOURCES)
  foreach(file ${layer_sources})
    kovelta_check_layer_folder(${target} "${folders}" "${file}")
  endforeach()
  set(root "${CMAKE_CURRENT_BINARY_DIR}/include/${target}")
  file(REMOVE_RECURSE "${root}")
  foreach(header ${ARGN})
    get_filename_component(folder "${header}" DIRECTORY)
    file(MAKE_DIRECTORY "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${root}/${header}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")

  get_target_property(sources ${target} SOURCES)
  set(files)
  foreach(file ${sources} ${ARGN})
    list(APPEND files "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt")
  string(REPLACE ";" "\n" lines "${files}")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${lines}\n")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp")
  set(check "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KoveltaIncludeCheck.cmake")
  add_custom_command(OUTPUT "${stamp}"
                     COMMAND ${CMAKE_COMMAND} -DLIST_FILE=${list_file} -DSTAMP=${stamp} -P ${check}
                     DEPENDS ${files} "${list_file}" "${check}"
                     COMMENT "Checking the includes of ${target}")
  add_custom_target(${target}_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_includes)
endfunction()

# kovelta_qt_core_only(TARGET) holds TARGET's own files to the standard library
# and QtCore. Qt keeps every module's headers under one include folder, so a
# library that links only Qt6::Core still finds <QtGui/QColor>. TARGET is
# given, ahead of Qt's folders, include roots in which every header of QtGui,
# QtWidgets and QtPrintSupport, under either of its names (<QtGui/QColor> and
# <QColor>), is a header that stops the compile. Every class header of those
# modules includes its module's global header (<QtGui/qtguiglobal.h> ...),
# which is among them, so a header reached under any other name stops too.
function(kovelta_check_layer_folder target folders file)
  if(NOT file MATCHES "${folders}")
    message(FATAL_ERROR "${file} is listed in ${target}, but its folder is not one of that layer's")
  endif()
endfunction()

function(kovelta_qt_core_only target)
  get_target_property(core_folders Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER core_folders INCLUDE REGEX "/QtCore$")
  get_filename_component(qt_folder "${core_folders}" DIRECTORY)

  set(root "${CMAKE_CURRENT_BINARY_DIR}/include/${target}_qtcoreonly")
  file(REMOVE_RECURSE "${root}")
  set(barred "${root}/barred.h")
  file(WRITE "${barred}"
       "#error \"${target} may use the standard library and QtCore only: "
       "no QtGui, QtWidgets or QtPrintSupport header\"\n")
  foreach(module QtGui QtWidgets QtPrintSupport)
    file(GLOB headers LIST_DIRECTORIES false "${qt_folder}/${module}/*")
    if(NOT headers)
      message(FATAL_ERROR "No ${module} headers in ${qt_folder}/${module}")
    endif()
    file(MAKE_DIRECTORY "${root}/named/${module}" "${root}/bare")
    foreach(header ${headers})
      get_filename_component(name "${header}" NAME)
      file(CREATE_LINK "${barred}" "${root}/named/${module}/${name}" SYMBOLIC)
      file(CREATE_LINK "${barred}" "${root}/bare/${name}" SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE "${root}/named" "${root}/bare")
endfunction()
