#!/usr/bin/env bash
# Runs a test program on a screen of its own with a real window manager: an Xvfb on a free
# display and openbox on it, the program on Qt's xcb platform. Without Xvfb or openbox the
# program is still run, told why (KV_NO_WINDOW_MANAGER), so that its tests skip and say so.
set -u
program="$1"; shift
missing=""
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
  KV_NO_WINDOW_MANAGER="not installed:$missing" exec "$program" "$@"
fi
work=$(mktemp -d)
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
# Until the command succeeds, or false after a deadline generous enough for a busy machine, where
# a server can take seconds to start.
ready_soon() {
  local until=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -ge "$until" ] && return 1
    sleep 0.05
  done
}
# -displayfd picks a free display and says which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
ready_soon test -s "$work/display"
if [ ! -s "$work/display" ]; then
  KV_NO_WINDOW_MANAGER="Xvfb did not start: $(tail -1 "$work/xvfb.log")" exec "$program" "$@"
fi
export DISPLAY=":$(head -1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once it names itself on the root window; the tests stack windows
# and hand keys through it, so they do not start before.
wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if ! ready_soon wm_named; then
  echo "openbox did not start: $(tail -1 "$work/openbox.log")" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$program" "$@"
