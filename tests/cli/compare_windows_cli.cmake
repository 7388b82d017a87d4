# Runs each command of the table through the Linux tarvola-cli and through tarvola-cli.exe under
# Wine, each in a fresh folder holding the same input files, and compares exit status, standard
# output, standard error and every file in the folder afterwards, byte for byte.
# Run with -DLINUX_CLI=... -DWINDOWS_CLI=... -DEMULATOR=a|b|c -DSOURCE=... -DWORK=...
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(a_dat ${SOURCE}/example_a.dat)

# Commands, one per line; arguments split at spaces.
set(commands
  "compare --fare 230 --trip-kind round-trip --trips 10 --mode fares --fares-per-book 10 --tickets-per-book 11 --pass 9430"
  "compare --fare=200 --trips=11 --mode=amount --book-price=2000 --pass=4000 --json"
  "compare example_a.dat"
  "compare example_a.dat --json"
  "breakeven example_a.dat"
  "breakeven example_a.dat --json"
  "chart example_a.dat -o chart.svg --max-trips 40"
  "batch routes.csv"
  "batch routes.csv --json -o routes.json"
  "report example_a.dat"
  "report example_a.dat --encoding cp932"
  "report example_a.dat -o report.txt"
  "csv worksheet_inputs.dat"
  "csv worksheet_inputs.dat -o sheet.CSV"
  "compare 定期券.dat --json"
  "report 定期券.dat -o 報告書.txt"
  "plan --first 2027-04-01 --last 2029-03-31 --ic-fare 208 --points 10:100:10 --ticket-fare 210 --tickets-per-book 11 --fares-per-book 10 --pass-1m 7460 --pass-3m 21270 --pass-6m 40280"
  "plan --first=2027-04-01 --last=2027-04-30 --weekdays=mon,tue,wed --ticket-fare=250 --tickets-per-book=12 --book-price=2500 --json"
  "plan --ic-fare 208 --first 2027-04-01 --last 2030-01-01"
  "holidays 2021"
  "--version"
  "--help"
  "compare missing.dat"
  "compare --trips 181"
  "compare --trip-kind 片道 --fare ４百"
  "frobnicate"
  "csv example_a.dat -o no-such-folder/sheet.CSV"
  "batch example_a.dat"
  "chart example_a.dat")

# Runs `line` in `folder` with the command `program`; sets <prefix>_status/_out/_err/_files.
function(run_in folder program line prefix)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(input example_a.dat worksheet_inputs.dat routes.csv)
    file(COPY ${SOURCE}/${input} DESTINATION ${folder})
  endforeach()
  file(COPY_FILE ${a_dat} ${folder}/定期券.dat)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  execute_process(COMMAND ${program} ${arguments} WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(HEX "${out}" out)
  string(HEX "${err}" err)
  file(GLOB_RECURSE written RELATIVE ${folder} ${folder}/*)
  list(SORT written)
  set(files "")
  foreach(name IN LISTS written)
    file(READ ${folder}/${name} content HEX)
    string(APPEND files "${name}=${content};")
  endforeach()
  set(${prefix}_status "${status}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_files "${files}" PARENT_SCOPE)
endfunction()

set(failures "")
set(index 0)
foreach(line IN LISTS commands)
  math(EXPR index "${index} + 1")
  # A report's and a worksheet's time stamp is the minute of the run: a pair of runs that falls
  # on both sides of a minute's end is run again.
  foreach(attempt 1 2)
    run_in(${WORK}/linux/${index} "${LINUX_CLI}" "${line}" linux)
    run_in(${WORK}/windows/${index} "${emulator};${WINDOWS_CLI}" "${line}" windows)
    set(differs "")
    foreach(part status out err files)
      if(NOT linux_${part} STREQUAL windows_${part})
        list(APPEND differs ${part})
      endif()
    endforeach()
    if(NOT differs)
      break()
    endif()
  endforeach()
  if(differs)
    string(APPEND failures "tarvola-cli ${line}: ${differs} differ\n"
      "  Linux:   status ${linux_status}, out ${linux_out}, err ${linux_err}, files ${linux_files}\n"
      "  Windows: status ${windows_status}, out ${windows_out}, err ${windows_err}, files ${windows_files}\n")
  endif()
  if(line STREQUAL "compare missing.dat" AND linux_status EQUAL 0)
    string(APPEND failures "the failing commands of the table did not fail\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${index} commands: the same status, output, errors and files on both systems")
