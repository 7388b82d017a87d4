# Runs tarvola-cli and compares what it printed or wrote with the expected bytes.
# MODE options: example A as options; file: compare INPUT; csv: csv INPUT -o OUTPUT, whose first
# line (the date) is checked for its shape only.
if(MODE STREQUAL "options")
  execute_process(
    COMMAND ${CLI} compare --fare 230 --trip-kind round-trip --trips 10 --mode fares
            --fares-per-book 10 --tickets-per-book 11 --pass 9430
    OUTPUT_VARIABLE actual RESULT_VARIABLE status)
elseif(MODE STREQUAL "file")
  execute_process(COMMAND ${CLI} compare ${INPUT} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
else()
  file(REMOVE ${OUTPUT})
  execute_process(COMMAND ${CLI} csv ${INPUT} -o ${OUTPUT} RESULT_VARIABLE status)
  file(READ ${OUTPUT} actual HEX)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarvola-cli exited with ${status}")
endif()

if(MODE STREQUAL "csv")
  file(READ ${EXPECTED} expected HEX)
  # Line 1 is "yyyy/mm/dd(?) hh:mm" in quotes, ten commas, CR LF: the weekday is two CP932 bytes.
  set(date_line "22[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]2f[0-9a-f][0-9a-f][0-9a-f][0-9a-f]2f[0-9a-f][0-9a-f][0-9a-f][0-9a-f]28[0-9a-f][0-9a-f][0-9a-f][0-9a-f]2920[0-9a-f][0-9a-f][0-9a-f][0-9a-f]3a[0-9a-f][0-9a-f][0-9a-f][0-9a-f]222c2c2c2c2c2c2c2c2c2c0d0a")
  string(REGEX REPLACE "^${date_line}" "" actual_rest "${actual}")
  string(REGEX REPLACE "^${date_line}" "" expected_rest "${expected}")
  if(actual_rest STREQUAL actual OR NOT actual_rest STREQUAL expected_rest)
    message(FATAL_ERROR "worksheet differs from ${EXPECTED}:\n${actual}")
  endif()
else()
  file(READ ${EXPECTED} expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs:\n${actual}\nexpected:\n${expected}")
  endif()
endif()
