#!/usr/bin/env bash
# The driver fails when it should, naming the line, and plays the same script the same way.
# usage: playtest_test.sh PLAYTEST
playtest=$1
source "$(dirname "$0")/../support/shell_checks.sh"

play() {
  local script=$1
  shift
  printf "$script" | "$playtest" --scene "${scene:-WidgetGallery}" "$@" -
}

expect_refusal 'line 3: see "Nowhere" 1: The text did not appear within 1 s' play 'wait 1\n\nsee "Nowhere" 1'
expect_refusal 'line 1: .*did not go' play 'gone "Music"'
expect_refusal 'line 1: .*did not come' play 'scene MainMenu'
expect_refusal 'line 1: .*No such control' play 'tap "Locked"'
expect_refusal 'line 2: .*No such control' play 'tap "Ask"\ntap "Music"'
expect_refusal 'line 2: .*in the background' play 'background\ntap "Music"'
expect_refusal 'line 1: .*off the screen' play 'tap 1280 5'
expect_refusal 'line 2: .*no such step' play 'wait 1\njump'
expect_refusal 'line 1: .*wait S' play 'wait -1'
expect_refusal 'line 1: .*quote' play 'see "open'
expect_refusal 'line 1: .*no such key' play 'key F13'
scene=MainMenu expect_refusal 'line 5: .*has quit' play \
  "tap \"Don't Allow\"\\nads close\\ntap \"Exit\"\\ntap \"Quit\"\\ndump"
expect_refusal 'Cannot read' "$playtest" missing.play
scene=Faulty play 'wait 0.5\nwait 1\nwait 1' 2>log && fail "it overlooked an exception"
grep -q '^playtest: line 2: .*Exception in' log || fail "it blamed the wrong line: $(<log)"
[[ ! -e $XDG_DATA_HOME ]] || fail "it touched the player's own data"

play 'wait 1' --data-dir kept >/dev/null
play 'see "Start number 2"' --data-dir kept >/dev/null || fail "the data folder was not kept"

for size in 1x1 4000x3; do
  play 'shot a.png\ntap 0 0' --size $size || fail "it cannot draw at $size"
  scene=RenderYard play 'tap "Quality 2"\nshot a.png' --size $size || fail "no world at $size"
done

typed() { play 'tap "Review"\nmonkey 4\ndump\nshot '"$1" --size 320x180 --seed "$2"; }
[[ $(typed a.png 3) == "$(typed b.png 3)" ]] && cmp a.png b.png || fail "one seed gave two runs"
[[ $(typed a.png 3) != "$(typed b.png 4)" ]] || fail "two seeds gave one run"

# together "COMMAND... NAME"...: runs them at once, each writing NAME.txt, and fails unless all do.
together() {
  local pids=() pid
  for run in "$@"; do
    $run >"${run##* }.txt" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || fail "a run failed"; done
}
same() { cmp -s "$1.txt" "$2.txt" && cmp -s "$1.png" "$2.png"; }

# So does the whole game: a level that the autopilot and random input play, and the game from its
# first start. Another seed, or another step, gives another run.
level() {
  printf 'tap "Allow"\nautopilot 20\nkey %s 0.5\nmonkey 5\ndump\nshot %s.png\n' "$1" "$3" |
    "$playtest" --scene GamePlay --size 320x180 --seed "$2" -
}
game() { printf 'monkey 40\ndump\nshot %s.png\n' "$1" | "$playtest" --size 320x180 --seed 2 -; }
together "level A 5 a" "level A 5 b" "level A 6 c" "level D 5 d" "game e" "game f"
same a b || fail "one seed gave two runs of a level"
! same a c || fail "two seeds gave one run of a level"
! same a d || fail "two scripts gave one run of a level"
same e f || fail "one seed gave two runs of the game"

# A video shows the pictures of the game's time, not those that its decoder has reached, whether
# the frames are drawn, which is slow, or not, on a machine kept busy: both ways take 18 frames
# before each shot.
spotlight() {
  local frames='wait 0.3'
  [[ $1 == drawn ]] && frames='fps 17'
  {
    printf 'tap "InitializeButton"\ntap "CloseAd"\nwait 8\ntap "ShowSpotlightButton"\n'
    for shot in 1 2 3 4; do printf '%s\nshot %s.png\n' "$frames" "$2$shot"; done
  } | "$playtest" --scene MediationDemo -
}
together "spotlight drawn g" "spotlight waited h" "spotlight waited i" "spotlight waited j"
for shot in {h,i,j}{1,2,3,4}; do
  cmp "g${shot:1}.png" "$shot.png" || fail "a video showed other pictures when its frames were drawn"
done
