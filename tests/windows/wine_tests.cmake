# Included from tests/CMakeLists.txt in a build for Windows: GoogleTest from
# Debian's sources (libgtest-dev), built with the same cross toolchain, and
# the suites run by ctest under Wine.
set(VESTRO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${VESTRO_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing: install libgtest-dev")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VESTRO_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest names its targets GTest::gtest and GTest::gtest_main itself.

find_program(VESTRO_WINE wine REQUIRED)
find_program(VESTRO_WINESERVER wineserver PATHS /usr/lib/wine REQUIRED)
set(VESTRO_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
# Every test program (its listing of tests at build time included) runs
# through the wrapper.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# Making a prefix takes Wine about ten seconds: it is done once, in the
# build, before the first test program is listed.
add_custom_command(
  OUTPUT ${VESTRO_WINEPREFIX}/.vestro-ready
  COMMAND ${PROJECT_BINARY_DIR}/wine-run --init
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wine-run.in
  COMMENT "Making the Wine prefix"
  VERBATIM)
add_custom_target(vestro_wine_prefix DEPENDS ${VESTRO_WINEPREFIX}/.vestro-ready)

# Makes each test program of the suite folders in dirs wait for the prefix.
function(vestro_tests_need_wine_prefix dirs)
  foreach(dir ${dirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        add_dependencies(${target} vestro_wine_prefix)
      endif()
    endforeach()
  endforeach()
endfunction()
