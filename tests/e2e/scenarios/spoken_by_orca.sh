# shellcheck shell=bash
# The window as a screen reader speaks it: Orca, the real screen reader, against the real program,
# driven with real keys; Orca's debug log records every text it speaks, and each step waits until
# Orca has said what the step should make it say. The program starts before the screen reader,
# which the desktop turns on afterwards, as a user who needs one may well do.
#
# Steps: Orca reaches the running window and speaks the focused fare; a typed fare is followed by
# a notice of the results; Tab reads the trip kind and the trips; Up in the trips speaks the new
# value and then the changed results, the focus staying in the field; the choice of the book price
# is read with its whole-sentence description; Tab reads the other fields, a typed pass price
# brings the verdict; Tab reads the five results as their sentences and the button with the
# verdict; the File menu opens and Right reaches the save-state item of the Settings menu, read as
# a check box that is not checked, and checked after Return; the chart window opens with its
# picture read with the sentences, and Tab reads the sentences below it.
#
# Skipped, saying that it did not run and why, without at-spi2-core, dbus-daemon or Orca, or when
# Orca cannot start here.
# shellcheck source=../accessibility.sh
source "$E2E_DIR/accessibility.sh"

# open_file_menu: Alt+F, the way a person presses it: F goes down once Orca has heard Alt, and Alt
# comes up once Orca has spoken the menu's first item. (Pressed at once, the two keys were seen
# to reach the window in an order that opened the menu and closed it again.)
open_file_menu() {
  mark_speech
  xdotool keydown alt
  wait_until 30 said_since_mark "left alt" || fail "Orca did not hear Alt"
  xdotool key f
  wait_until 30 said_since_mark "クリア(C)"
  xdotool keyup alt
  expect_speech file-menu "クリア(C)"
}

scenario() {
  require_orca
  start_accessibility_bus
  start_and_wait_for_main_window "$PROGRAM_COPY"
  wait_for_stable_geometry "$MAIN_WINDOW" >/dev/null || fail "the window did not settle"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"

  # The program is on the accessibility bus although no screen reader runs yet.
  timeout 60 /usr/bin/python3 "$E2E_DIR/read_accessibility_tree.py" on-bus \
    2>>"$ARTIFACTS/reader.log" || fail "the program is not on the accessibility bus"
  # The desktop turns its screen reader on while the program runs.
  set_screen_reader_flag true
  start_orca
  expect_speech start "Tarvola frame." "片道運賃（円） text."

  type_text 230
  expect_speech fare "notification 230円区間を、往復10回通うと、4,600円。"
  press Tab
  expect_speech trip-kind "片道か往復か editable combo box."
  press Tab
  expect_speech trips "通う回数 text." "回通うと、（1から180回まで）"
  press Up
  expect_utterance step "11"
  expect_speech step "notification 230円区間を、往復11回通うと、5,060円。"
  press Tab
  expect_speech choice "回数券の値段を運賃の枚数分で指定." "回数券1冊の値段を、運賃の何枚分かで入れます。"
  press Tab
  expect_speech fares-per-book "回数券1冊の値段（運賃の枚数分） text."
  press Tab
  expect_speech tickets-per-book "回数券1冊の枚数 text."
  press Tab
  expect_speech pass "定期券の値段（円） text."
  type_text 9430
  expect_speech pass-price "notification 9430円は、" "回数券のほうが、定期券より 4,830円 お得です。"

  local sentence
  for sentence in "230円区間を、往復11回通うと、5,060円。 label." \
    "22枚分は、回数券 2冊(22枚)で 4,600円、残りが 0枚で 0円、合計 4,600円。 label." \
    "回数券で節約になるのは、460円。 label." \
    "9430円は、往復 20.5回分、片道 41.0回分の、 9,430円。 label." \
    "定期券で節約になるのは、-4,370円。 label."; do
    press Tab
    expect_speech result "$sentence"
  done
  press Tab
  expect_speech button "閉じる push button." "回数券のほうが、定期券より 4,830円 お得です。"

  # The File menu, then Right to the Settings menu and its save-state item, which Return checks.
  open_file_menu
  press Right
  expect_speech save-state "終了時の状態を保存(S) check box not checked."
  press Return
  expect_speech checked "閉じる push button."
  open_file_menu
  press Right
  expect_speech save-state-checked "終了時の状態を保存(S) check box checked."
  # The first Escape closes the menu, the second leaves the menu bar for the button again.
  press Escape
  wait_until 10 menus_open "$STARTED_PID" 0 || fail "the Settings menu stayed open"
  press Escape
  expect_speech back "閉じる push button."

  # The chart window: its picture with the sentences, then the sentences themselves.
  open_file_menu
  press g
  expect_speech chart "回数ごとの比較 frame." "回数ごとの金額のグラフ image." \
    "定期券は 往復 23回以上で回数券よりお得です。"
  press Tab
  expect_speech sentences "往復 1回から 5回までは、" "回数券は 往復 6回以上で毎回の切符よりお得です。 label."
  screenshot chart
  spoken_texts <"$ORCA_LOG" >"$ARTIFACTS/spoken.txt"
}
