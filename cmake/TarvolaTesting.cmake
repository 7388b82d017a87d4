# Helpers for declaring GoogleTest programs with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

# tarvola_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [QT])
# QT adds the shared main that creates one QApplication on the offscreen platform.
function(tarvola_add_gtest name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarvola_qt_test_main GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  set(labels ${ARG_LABELS})
  if(ARG_QT)
    list(APPEND labels widget)
  endif()
  if(NOT labels)
    set(labels unit)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
