# Sourced by the CI scripts: phase NAME COMMAND... runs the command and prints its wall time and
# the CPU time (user and system) of everything it ran, which moves less than the wall time
# between machines and with what else the machine is doing.
kv_cpu_file=$(mktemp)
trap 'rm -f "$kv_cpu_file"' EXIT
# The user and system seconds of this shell's finished children (bash's `times`, second line),
# into the variable named $1; `times` runs in this shell, as a subshell's children are not ours.
kv_cpu() {
  times >"$kv_cpu_file"
  printf -v "$1" '%s' "$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); printf "%.2f ", t[1] * 60 + t[2] } }' "$kv_cpu_file")"
}
phase() {
  local name=$1 start=$SECONDS before after
  shift
  kv_cpu before
  "$@"
  kv_cpu after
  awk -v name="$name" -v wall=$((SECONDS - start)) -v b="$before" -v a="$after" 'BEGIN {
    split(b, x, " "); split(a, y, " ")
    printf "== %s: %d s, CPU %.0f s (user %.0f s, system %.0f s)\n", name, wall,
           y[1] - x[1] + y[2] - x[2], y[1] - x[1], y[2] - x[2] }'
}
