# Fails when a file of a library includes, in quotes, a header found beside
# it: such an include bypasses the library's include root, and with it the
# rule of which library may use which.
# Usage: cmake -DLIST_FILE=FILES.txt -DSTAMP=STAMP -P KoveltaIncludeCheck.cmake
file(STRINGS "${LIST_FILE}" files)
set(wrong)
foreach(file ${files})
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  get_filename_component(folder "${file}" DIRECTORY)
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
    if(EXISTS "${folder}/${name}")
      list(APPEND wrong "${file}: #include \"${name}\" is found beside the file, not through its library's include root; name the header with its folder, as in \"layout/rules/numbers.h\"")
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}")
endif()
file(TOUCH "${STAMP}")
