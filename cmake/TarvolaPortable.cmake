# The portable Windows release (preset windows-qt): a folder that holds tarvola.exe,
# tarvola-cli.exe and everything they load (the Qt DLLs, the windows platform plugin and style,
# Qt's Japanese texts, the mingw-w64 runtime DLLs), a qt.conf that has Qt look beside the program
# and the licences of the parts that are not ours; and the same as a zip. Unpacked into any
# folder, the program runs from there and keeps its settings beside itself while that folder may
# be written.
#   portable_folder (built with all): <build>/portable/Tarvola-<version>-windows-x64/
#   portable: <build>/Tarvola-<version>-windows-x64.zip
set(TARVOLA_PORTABLE_NAME Tarvola-${PROJECT_VERSION}-windows-x64)
set(TARVOLA_PORTABLE_DIR ${PROJECT_BINARY_DIR}/portable/${TARVOLA_PORTABLE_NAME})
set(portable_zip ${PROJECT_BINARY_DIR}/${TARVOLA_PORTABLE_NAME}.zip)
set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
# The runtime of the posix-thread compiler, which the kit puts beside the Qt DLLs.
set(runtime_dlls ${qt_bin}/libstdc++-6.dll ${qt_bin}/libgcc_s_seh-1.dll
                 ${qt_bin}/libwinpthread-1.dll)
set(qt_japanese_texts ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_ja.qm)
# The licences of what the zip carries besides the program: Debian's copyright files of the Qt
# source the kit was built from (with its bundled libraries) and of the mingw-w64 runtime, and the
# licence texts they name.
set(licence_files
  /usr/share/doc/libqt6core6/copyright|Qt.txt
  /usr/share/doc/gcc-mingw-w64-base/copyright|GCC-runtime.txt
  /usr/share/doc/mingw-w64-common/copyright|mingw-w64-runtime.txt
  /usr/share/common-licenses/LGPL-3|LGPL-3.txt
  /usr/share/common-licenses/GPL-3|GPL-3.txt)
set(licence_commands)
foreach(entry IN LISTS licence_files)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 from)
  list(GET entry 1 to)
  list(APPEND licence_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${TARVOLA_PORTABLE_DIR}/licences/${to})
endforeach()

add_custom_target(portable_folder ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARVOLA_PORTABLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVOLA_PORTABLE_DIR}/plugins/platforms
          ${TARVOLA_PORTABLE_DIR}/plugins/styles ${TARVOLA_PORTABLE_DIR}/translations
          ${TARVOLA_PORTABLE_DIR}/licences
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tarvola> $<TARGET_FILE:tarvola-cli>
          $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          ${runtime_dlls} ${PROJECT_SOURCE_DIR}/resources/qt.conf ${TARVOLA_PORTABLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          ${TARVOLA_PORTABLE_DIR}/plugins/platforms
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
          ${TARVOLA_PORTABLE_DIR}/plugins/styles
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_japanese_texts} ${TARVOLA_PORTABLE_DIR}/translations
  ${licence_commands}
  DEPENDS tarvola tarvola-cli
  COMMENT "Gathering the portable release in ${TARVOLA_PORTABLE_DIR}"
  VERBATIM)

add_custom_target(portable
  COMMAND ${CMAKE_COMMAND} -E rm -f ${portable_zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${portable_zip} --format=zip ${TARVOLA_PORTABLE_NAME}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/portable
  DEPENDS portable_folder
  COMMENT "Packing ${portable_zip}"
  VERBATIM)
