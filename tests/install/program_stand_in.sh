#!/bin/sh
# Stands in for kmenu or kgraph (the name it is started under) beside the
# launcher: runs that program under kshot with the keys of this turn, then, as
# the real program would, replaces itself by the other one when kshot reports
# the switch. Each start is one turn, numbered in order and logged with the
# folder it ran in. Under $STAND_IN_DIR:
#   keys-N    the keys of turn N (none when missing)
#   status-N  the exit status of turn N (0 when missing)
#   started   one line per turn: the program's name and its folder
#   screen-N  the text screen of turn N as the program starts
#   events-N  kshot's events of turn N
set -eu
name=$(basename "$0")
printf '%s %s\n' "$name" "$(pwd)" >> "$STAND_IN_DIR/started"
turn=$(($(wc -l < "$STAND_IN_DIR/started")))
if [ "$name" = kmenu ]; then set -- --menu; else set --; fi
keys=
if [ -f "$STAND_IN_DIR/keys-$turn" ]; then keys=$(cat "$STAND_IN_DIR/keys-$turn"); fi
"$KSHOT" "$@" --text "$STAND_IN_DIR/screen-$turn" > /dev/null
"$KSHOT" "$@" --keys "$keys" > "$STAND_IN_DIR/events-$turn"
case $(tail -n 1 "$STAND_IN_DIR/events-$turn") in
  "exec kgraph") exec "$(dirname "$0")/kgraph" ;;
  "exec kmenu") exec "$(dirname "$0")/kmenu" ;;
esac
if [ -f "$STAND_IN_DIR/status-$turn" ]; then exit "$(cat "$STAND_IN_DIR/status-$turn")"; fi
exit 0
