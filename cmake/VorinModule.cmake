# vorin_module(<folder> [DEPS <folder>...])
# Every folder under src/ is one library, vorin_<folder>, made of all its .cpp files except main.cpp.
# A folder without sources yet is an interface library so that the ones above it can still link.
# DEPS names exactly the folders whose headers the folder includes, all of them below it
# (cmake/CheckLayering.cmake checks both; CTest runs it).
#
# Headers are included as "folder/file.h". The include path of a library does not show the whole
# of src/: it shows its own folder, through <build>/include/<folder>/<folder> (a link to
# src/<folder>), and, through the libraries it links, the folders of its dependencies. So a folder
# that includes a header of one above it, or of one it does not depend on, does not compile; nor
# does a unit test that includes a header of a folder above its own.
function(vorin_module folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(target vorin_${folder})
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    list(APPEND deps vorin_${dep})
  endforeach()
  set(include ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${include})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include}/${folder} SYMBOLIC)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include})
    target_link_libraries(${target} PUBLIC ${deps})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include})
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
endfunction()

# vorin_unit_tests(<folder>): one GoogleTest executable per source folder, from tests/unit/<folder>/*.cpp.
function(vorin_unit_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE vorin_${folder} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
