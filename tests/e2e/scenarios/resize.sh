# shellcheck shell=bash
# Changing the window's width sets its height so that the client area keeps the proportions it
# had at start-up (473 × 344 inside the 4-pixel border, below the menu bar).
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local width height
  read -r width height _ < <(wait_for_stable_geometry "$MAIN_WINDOW") ||
    fail "the window did not settle"
  log "start geometry ${width}x${height}"
  screenshot before-resize
  local border=4 base_client_width=473 base_client_height=344
  ((width == base_client_width + 2 * border)) ||
    fail "start width $width is not the designed client width plus the border"
  # Everything above and below the client area: border, menu bar, border.
  local chrome=$((height - base_client_height))

  local target expected_height new_width new_height
  for target in 601 520 900; do
    xdotool windowsize "$MAIN_WINDOW" "$target" "$height"
    read -r new_width new_height _ < <(wait_for_stable_geometry "$MAIN_WINDOW") ||
      fail "the window did not settle after resizing to width $target"
    ((new_width == target)) || fail "width is $new_width after asking for $target"
    expected_height=$(client_height_for "$((new_width - 2 * border))" "$((width - 2 * border))" \
      "$((height - chrome))")
    expected_height=$((expected_height + chrome))
    log "width $width -> $new_width: height $height -> $new_height (expected $expected_height)"
    ((new_height >= expected_height - 1 && new_height <= expected_height + 1)) ||
      fail "height $new_height after width $new_width, expected $expected_height"
    width=$new_width height=$new_height
  done
  screenshot after-resize

  # Only the bottom edge: the height snaps back and the width stays.
  xdotool windowsize "$MAIN_WINDOW" "$width" "$((height + 80))"
  read -r new_width new_height _ < <(wait_for_stable_geometry "$MAIN_WINDOW") ||
    fail "the window did not settle after stretching its height"
  ((new_width == width && new_height == height)) ||
    fail "stretching the height alone gave ${new_width}x${new_height}, expected ${width}x${height}"
}

# New client height from the new client width and the last client size: width ÷ old width ×
# old height, rounded to the nearest integer (halves to even, irrelevant at this tolerance).
client_height_for() {
  awk -v w="$1" -v ow="$2" -v oh="$3" 'BEGIN { printf "%d\n", w / ow * oh + 0.5 }'
}
