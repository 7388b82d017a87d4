# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads), the tests run under Wine.
# Used by the windows-cross preset together with TARVOLA_QT=OFF: the heart, the companion and
# their tests. The Wine prefix lives in the build folder and starts without dialogs or a display,
# in a Japanese locale.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes linked in, so that each .exe runs without DLLs beside it; mingw-w64-qt.cmake
# keeps them as DLLs, shared with the Qt DLLs.
if(NOT TARVOLA_MINGW_RUNTIME_DLLS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# Wide-character Win32 calls throughout; Windows 7 and later (SHGetKnownFolderPath).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# Wine takes its code pages from the locale: a Japanese one of the build's own (made by
# cmake/TarvolaTesting.cmake) gives code page 932 as on a Japanese Windows, whatever locale the
# caller has. TARVOLA_WINE_ENVIRONMENT: more variables for Wine, set by the file that includes
# this one.
set(CMAKE_CROSSCOMPILING_EMULATOR
  env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
      WINEARCH=win64 DISPLAY= LOCPATH=${CMAKE_BINARY_DIR}/locale LC_ALL=ja_JP.UTF-8
      ${TARVOLA_WINE_ENVIRONMENT} wine)
