# The rules library may use the standard library and QtCore only. A file
# compiled exactly as the rules library compiles its own files (its command in
# the build's compile_commands.json) is refused whichever way it names a
# QtGui, QtWidgets or QtPrintSupport header, and builds when it includes
# QtCore and the rules' own headers.
# Usage: cmake -DCOMMANDS=compile_commands.json -DWORK=FOLDER -P qtcoreonly_test.cmake
set(refused
    "<QtWidgets/QWidget>"
    "<QtGui/QColor>"
    "<QWidget>"
    "<QColor>"
    "<QtPrintSupport/QPrinter>"
    "<QtGui>"
    "<QtWidgets/qtwidgetsversion.h>"
    # through the compiler's own multiarch folder, past Qt's include folders
    "<qt6/QtGui/qcolor.h>"
    "\"QtGui/qcolor.h\"")
set(accepted "<QtCore/QString>" "<QStringList>" "<QCoreApplication>" "\"layout/rules/numbers.h\"")
set(refusal "kovelta_rules may use the standard library and QtCore only")

file(READ "${COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(command)
foreach(index RANGE ${last})
  string(JSON entry GET "${commands}" ${index} command)
  if(entry MATCHES "/kovelta_rules\\.dir/")
    set(command "${entry}")
    string(JSON directory GET "${commands}" ${index} directory)
    string(JSON source GET "${commands}" ${index} file)
    break()
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "No kovelta_rules file in ${COMMANDS}")
endif()
separate_arguments(arguments UNIX_COMMAND "${command}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Compiles a rules file holding only INCLUDE; sets RESULT and OUTPUT.
function(compile_rules_file include)
  set(probe "${WORK}/probe.cpp")
  file(WRITE "${probe}" "#include ${include}\n")
  set(probe_arguments)
  set(after_output FALSE)
  foreach(argument ${arguments})
    if(after_output)
      set(argument "${WORK}/probe.o")
      set(after_output FALSE)
    elseif(argument STREQUAL "-o")
      set(after_output TRUE)
    elseif(argument STREQUAL source)
      set(argument "${probe}")
    endif()
    list(APPEND probe_arguments "${argument}")
  endforeach()
  execute_process(COMMAND ${probe_arguments} WORKING_DIRECTORY "${directory}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(RESULT "${result}" PARENT_SCOPE)
  set(OUTPUT "${output}" PARENT_SCOPE)
endfunction()

set(failures)
foreach(include ${refused})
  compile_rules_file("${include}")
  if(RESULT EQUAL 0 OR NOT OUTPUT MATCHES "${refusal}")
    list(APPEND failures "#include ${include} was not refused (exit ${RESULT}):\n${OUTPUT}")
  endif()
endforeach()
foreach(include ${accepted})
  compile_rules_file("${include}")
  if(NOT RESULT EQUAL 0)
    list(APPEND failures "#include ${include} did not build (exit ${RESULT}):\n${OUTPUT}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "Every QtGui, QtWidgets and QtPrintSupport include was refused")
