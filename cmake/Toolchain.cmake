# Compiler requirements and the warnings every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# GCC 12 miscompiles ordinary coroutine forms; Clang 16 does not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Clang 16 or newer is needed (found ${CMAKE_CXX_COMPILER_VERSION}); scripts/setup installs clang-16.")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC 13 or newer is needed (found ${CMAKE_CXX_COMPILER_VERSION}); use Clang 16: scripts/setup installs it.")
endif()

find_program(MORWICK_CCACHE ccache)
if(MORWICK_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${MORWICK_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MORWICK_CCACHE})
endif()

find_program(MORWICK_MOLD mold)
if(MORWICK_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

option(MORWICK_WERROR "Treat warnings as errors" OFF)
set(MORWICK_SANITIZE "" CACHE STRING "Sanitizers to build with: address or undefined")

add_library(morwick_warnings INTERFACE)
target_compile_options(morwick_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers $<$<BOOL:${MORWICK_WERROR}>:-Werror>)

if(MORWICK_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
elseif(MORWICK_SANITIZE STREQUAL "undefined")
  add_compile_options(-fsanitize=undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=undefined)
endif()
