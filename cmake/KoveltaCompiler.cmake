# The language level and Qt code generation of every Kovelta build: the
# program and its tests, and the fuzzers' project of their own.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# CI builds treat every warning as an error, so none can creep in.
option(KOVELTA_WERROR "Treat compiler warnings as errors" OFF)
if(KOVELTA_WERROR)
  add_compile_options(-Werror)
endif()
