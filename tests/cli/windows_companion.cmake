# The Windows companion against the Linux one. The Linux tarvola-cli is built from the same sources
# beside the cross build (without Qt); compare_windows_cli.cmake runs a table of commands through
# both and compares exit status, standard output, standard error and every file written. The
# whole CP932 conversion (cp932_table) is compared the same way.
include(ExternalProject)
ExternalProject_Add(tarvola_linux_cli
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/linux-cli
  CMAKE_ARGS -G Ninja -DTARVOLA_QT=OFF -DTARVOLA_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target tarvola-cli cp932_table
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  EXCLUDE_FROM_ALL OFF)

string(REPLACE ";" "|" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
add_test(NAME cli.windows_matches_linux
  COMMAND ${CMAKE_COMMAND} -DLINUX_CLI=${CMAKE_BINARY_DIR}/linux-cli/cli/tarvola-cli
          -DWINDOWS_CLI=$<TARGET_FILE:tarvola-cli> -DEMULATOR=${emulator}
          -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows_cli
          -P ${CMAKE_CURRENT_SOURCE_DIR}/compare_windows_cli.cmake)
set_tests_properties(cli.windows_matches_linux PROPERTIES LABELS unit
  FIXTURES_REQUIRED wine_prefix)

add_test(NAME cp932.windows_matches_linux
  COMMAND ${CMAKE_COMMAND} -DLINUX_TABLE=${CMAKE_BINARY_DIR}/linux-cli/tests/platform/system/cp932_table
          -DWINDOWS_TABLE=$<TARGET_FILE:cp932_table> -DEMULATOR=${emulator}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/cp932_table
          -P ${CMAKE_CURRENT_SOURCE_DIR}/compare_cp932_tables.cmake)
set_tests_properties(cp932.windows_matches_linux PROPERTIES LABELS unit
  FIXTURES_REQUIRED wine_prefix)
