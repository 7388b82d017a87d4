# shellcheck shell=bash
# The inputs of the example worksheet typed into the window, the worksheet exported through the
# File menu, the save dialog, the create question and the notice: the file holds the fixture's
# bytes from row 2 on, and row 1 holds the date and time of the export. The name is typed without
# an extension, which the dialog completes with ".CSV".
scenario() {
  local fixture=$OUTPUT_FIXTURES/example_worksheet.csv
  local folder=$WORK/exports
  local typed_path=$folder/worksheet written=$folder/worksheet.CSV
  mkdir -p "$folder"

  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID height
  read -r _ height _ < <(wait_for_stable_geometry "$MAIN_WINDOW") || fail "the window did not settle"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"

  # The fixture's inputs: fare 200 (B3) and pass price 3000 (B11); the defaults give the rest,
  # round trip (D2), 10 trips (F3), the fares mode with 10 fares (B5) for 11 tickets (D5).
  # The fare box has the focus at start.
  xdotool type --delay 40 200
  # The pass box: at the designed size the layout's grid of 344 pixels ends 4 pixels above the
  # window's bottom edge; its third row starts 209 pixels down, the group box 3 pixels below
  # that, and the edit is 72 × 20 at 42,21 in the group box, which is 7 pixels from the left.
  local pass_x=$((7 + 42 + 72 / 2)) pass_y=$((height - 4 - 344 + 209 + 3 + 21 + 20 / 2))
  log "clicking LabeledEdit5 at $pass_x,$pass_y"
  xdotool mousemove --window "$MAIN_WINDOW" "$pass_x" "$pass_y" click 1
  xdotool type --delay 40 3000
  screenshot typed

  # File, then "比較結果を保存(&S)", then its "CSVファイルに出力", shown with the accelerator S.
  press_menu_key "$pid" alt+f 1
  press_menu_key "$pid" s 2
  press_menu_key "$pid" s 0
  local dialog
  dialog=$(wait_for_new_window "$pid" '.*' "$MAIN_WINDOW" 10) || fail "no save dialog appeared"
  wait_until 10 is_active "$dialog" || fail "the save dialog did not get the focus"
  record_window save-dialog "$dialog"
  # The file name field has the focus when the dialog opens.
  xdotool type --delay 20 "$typed_path"
  screenshot dialog-filled
  local before
  before=$(export_timestamp)
  xdotool key --clearmodifiers Return

  local question
  question=$(wait_for_window "$pid" '^確認$' 10) || fail "no question whether to create the file"
  wait_until 10 window_closed "$dialog" || fail "the save dialog stayed open"
  wait_until 10 is_active "$question" || fail "the question did not get the focus"
  screenshot create-question
  [[ -e $written ]] && fail "$written was written before the question was answered"
  xdotool key --clearmodifiers Return

  local notice after
  notice=$(wait_for_new_window "$pid" '^Tarvola$' "$MAIN_WINDOW" 10) ||
    fail "no notice after the export (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  after=$(export_timestamp)
  wait_until 10 is_active "$notice" || fail "the notice did not get the focus"
  record_window notice "$notice"
  screenshot notice
  xdotool key --clearmodifiers Return
  wait_until 10 window_closed "$notice" || fail "the notice stayed open after Return"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window did not come back to the front"

  [[ -f $written ]] || fail "no file $written (exports: $(folder_listing "$folder" | tr '\n' ' '))"
  cp "$written" "$ARTIFACTS/worksheet.CSV"
  local first_row
  first_row=$(head -n1 "$written" | iconv -f CP932 -t UTF-8) || fail "row 1 is not CP932 text"
  grep -qE '^"[0-9]{4}/[0-9]{2}/[0-9]{2}\([日月火水木金土]\) [0-9]{2}:[0-9]{2}",{10}'$'\r''$' \
    <<<"$first_row" || fail "row 1 is not a quoted \"yyyy/mm/dd(曜) hh:mm\" and 10 commas: $first_row"
  [[ $first_row == "\"$before\",,,,,,,,,,"$'\r' || $first_row == "\"$after\",,,,,,,,,,"$'\r' ]] ||
    fail "row 1 holds $first_row; the export ran between $before and $after"
  if ! cmp -s <(tail -n +2 "$written") <(tail -n +2 "$fixture"); then
    diff <(iconv -f CP932 -t UTF-8 "$fixture") <(iconv -f CP932 -t UTF-8 "$written") \
      >"$ARTIFACTS/worksheet.diff"
    fail "rows 2 to 15 differ from the fixture: $(tail -n +2 "$ARTIFACTS/worksheet.diff")"
  fi

  close_with_alt_f4 "$MAIN_WINDOW" "$pid"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}

# The local date and time as the worksheet's row 1 writes them: "yyyy/mm/dd(曜) hh:mm".
export_timestamp() {
  local weekdays=(日 月 火 水 木 金 土) now
  now=$(date '+%Y/%m/%d %w %H:%M')
  local day=${now%% *} rest=${now#* }
  echo "$day(${weekdays[${rest%% *}]}) ${rest#* }"
}
