#!/usr/bin/env bash
# The real game in a real window: how it refuses to start, and that it can be clicked and quit.
# usage: window_test.sh KERBSIDE
kerbside=$1
source "$(dirname "$0")/../support/shell_checks.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=wave  # which has no file to write to, so no device

"$kerbside" --help | grep -q -- --fullscreen || fail "there is no help"
expect_refusal 'no display' env SDL_VIDEODRIVER=offscreen "$kerbside"
expect_refusal '--fast' "$kerbside" --fast
expect_refusal 'not a size' "$kerbside" --size 0x720
expect_refusal "no scene 'Nowhere'" "$kerbside" --scene Nowhere

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(<display)

expect_refusal 'missing.json' "$kerbside" --config missing.json
expect_refusal 'OpenGL ES 3.0' env MESA_GLES_VERSION_OVERRIDE=2.0 LIBGL_ALWAYS_SOFTWARE=1 "$kerbside"

# With no backend there are no placements, so no ad comes between the pointer and the menu; and
# the notification question has been answered.
mkdir -p "$XDG_DATA_HOME/kerbside"
echo '{"Status": "Denied"}' >"$XDG_DATA_HOME/kerbside/Notifications.json"
echo '{"CORE_URL": "https://127.0.0.1:1"}' >no_backend.json
start() {
  "$kerbside" --scene MainMenu --config no_backend.json --size 800x600 >log 2>&1 &
  game=$!
  eventually grep -q 'no sound device' log
  window=$(xdotool search --sync --onlyvisible --name '^Kerbside$')
}
has_ended() { ! kill -0 "$game" 2>/dev/null; }
expect_clean_quit() {
  wait "$game" || fail "it quit with $?: $(<log)"
  [[ $(wc -l <log) == 1 ]] || fail "it had more to say: $(<log)"
}

# The buttons are there only if the game has followed the window to its new size.
start
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1280 720
click_quit() { has_ended || ! xdotool mousemove 1224 56 click 1 mousemove 778 441 click 1; }
eventually click_quit
expect_clean_quit

# The library reports this signal just as it does the closing of the window.
start
kill -TERM "$game"
expect_clean_quit
