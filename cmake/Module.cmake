# morwick_module(NAME DEPENDS a b ...): a library of every .cpp below src/NAME, included as "NAME/...".
function(morwick_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(morwick_${name} STATIC ${sources})
  target_include_directories(morwick_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(morwick_${name} PUBLIC ${ARG_DEPENDS} PRIVATE morwick_warnings ${ARG_PRIVATE})
endfunction()
