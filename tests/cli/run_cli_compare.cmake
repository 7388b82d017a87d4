# Runs tarvola-cli on worked example A and compares its output with the expected lines byte for byte.
execute_process(
  COMMAND ${CLI} compare --fare 230 --trip-kind round-trip --trips 10 --mode fares
          --fares-per-book 10 --tickets-per-book 11 --pass 9430
  OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarvola-cli exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs:\n${actual}\nexpected:\n${expected}")
endif()
