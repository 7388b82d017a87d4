# Helpers for declaring GoogleTest programs with CTest.
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest is installed for the target: it is built from the sources Debian's libgtest-dev
  # puts into /usr/src/googletest, without our warning options.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main gmock gmock_main)
    set_target_properties(${library} PROPERTIES COMPILE_OPTIONS "")
  endforeach()
  # The Japanese locale the toolchain file runs Wine in, made here from the C library's sources
  # (Debian's package locales), so that no system-wide locale is needed.
  set(wine_locale ${CMAKE_BINARY_DIR}/locale/ja_JP.UTF-8)
  if(NOT EXISTS ${wine_locale}/LC_CTYPE)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/locale)
    execute_process(COMMAND localedef -i ja_JP -f UTF-8 ${wine_locale}
      RESULT_VARIABLE localedef_status ERROR_VARIABLE localedef_errors)
    if(NOT localedef_status EQUAL 0)
      message(FATAL_ERROR "localedef could not make ${wine_locale} (is the package locales "
        "installed? tools/ensure-deps installs it): ${localedef_errors}")
    endif()
  endif()
  # Wine makes its prefix on first use; the tests wait for that, not each for its own.
  add_test(NAME wine.prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
  set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine_prefix LABELS unit)
  if(TARVOLA_QT)
    # The window draws Japanese text: the prefix gets a Japanese font installed into it.
    set(wine_environment ${CMAKE_CROSSCOMPILING_EMULATOR})
    list(POP_BACK wine_environment)  # the variables without wine itself
    add_test(NAME wine.japanese_font
      COMMAND ${wine_environment} bash ${PROJECT_SOURCE_DIR}/tests/support/wine_japanese_font.sh)
    set_tests_properties(wine.japanese_font PROPERTIES FIXTURES_SETUP wine_prefix
      DEPENDS wine.prefix LABELS unit)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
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
  if(CMAKE_CROSSCOMPILING)
    # One Wine process per test program: starting Wine for each test case would cost seconds each.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" FIXTURES_REQUIRED wine_prefix)
    if(ARG_QT)
      # Qt's offscreen platform on Windows reads its fonts from a folder: the prefix's, with the
      # Japanese font that wine.japanese_font installs.
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_FONTDIR=${CMAKE_BINARY_DIR}/wine-prefix/drive_c/windows/Fonts")
    endif()
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tarvola_add_unprivileged_test(<program> <cases>): runs the cases (a --gtest_filter pattern) of a
# test program once more as the user nobody when the tests run as root, as CI does: they check
# permissions that root is never refused and skip themselves as root. Skipped when not root.
function(tarvola_add_unprivileged_test program cases)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  add_test(NAME ${program}.as_nobody
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/run_unprivileged.sh
            $<TARGET_FILE:${program}> --gtest_filter=${cases})
  set_tests_properties(${program}.as_nobody PROPERTIES LABELS unit SKIP_RETURN_CODE 77)
endfunction()
