# Runs cp932_table on Linux and under Wine and compares the two outputs: every single byte, every
# byte pair and every code point of the first two planes converted alike. Both outputs stay in
# WORK for a diff. Run with -DLINUX_TABLE=... -DWINDOWS_TABLE=...
# -DEMULATOR=a|b|c -DWORK=...
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${LINUX_TABLE} OUTPUT_FILE ${WORK}/linux.txt RESULT_VARIABLE linux_status)
execute_process(COMMAND ${emulator} ${WINDOWS_TABLE} OUTPUT_FILE ${WORK}/windows.txt
  RESULT_VARIABLE windows_status)
if(NOT linux_status EQUAL 0 OR NOT windows_status EQUAL 0)
  message(FATAL_ERROR "cp932_table failed: Linux ${linux_status}, Windows ${windows_status}")
endif()
file(SHA256 ${WORK}/linux.txt linux_hash)
file(SHA256 ${WORK}/windows.txt windows_hash)
file(SIZE ${WORK}/linux.txt size)
if(size LESS 1000000)
  message(FATAL_ERROR "the Linux table is too short: ${size} bytes")
endif()
if(NOT linux_hash STREQUAL windows_hash)
  message(FATAL_ERROR "the conversions differ: diff ${WORK}/linux.txt ${WORK}/windows.txt "
    "(lines: input, output, in hexadecimal)")
endif()
message(STATUS "${size} bytes of conversions, the same on both systems")
