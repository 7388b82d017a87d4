# Cross build of the whole program for 64-bit Windows against the Qt kit of tools/qt-windows-kit
# (preset windows-qt): mingw-w64 as in mingw-w64.cmake, with the C and C++ runtimes as the DLLs the
# Qt DLLs use, so that a process holds one copy of each. The kit's folder is the one the script
# names; Wine finds the kit's DLLs (Qt and the runtime) through WINEPATH, and Qt finds its plugins
# and translations beside them.
set(TARVOLA_MINGW_RUNTIME_DLLS ON)
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/qt-windows-kit --prefix
  OUTPUT_VARIABLE TARVOLA_QT_KIT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The prefix's own home, so that its Desktop and other folders are folders of the prefix, not
# links into the home of the user who runs the tests.
set(TARVOLA_WINE_ENVIRONMENT WINEPATH=Z:${TARVOLA_QT_KIT}/bin HOME=${CMAKE_BINARY_DIR}/wine-home)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

list(APPEND CMAKE_FIND_ROOT_PATH ${TARVOLA_QT_KIT})
# moc, rcc and uic of the same version come from this machine's Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
