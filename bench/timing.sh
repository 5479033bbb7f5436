# Timing helpers for the benchmark scripts. Sourced, not run.

# time_command OUTPUT COMMAND...: runs the command with its standard output
# sent to the file OUTPUT and its standard error discarded, and prints its
# wall-clock time in seconds. Fails when the command fails.
time_command() {
  local output=$1
  shift
  local start end
  start=$EPOCHREALTIME
  "$@" >"$output" 2>/dev/null
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# median NUMBER...: the median of the numbers.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) { print v[(NR + 1) / 2] } else { print (v[NR / 2] + v[NR / 2 + 1]) / 2 } }'
}
