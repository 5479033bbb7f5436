# Timing helpers for the benchmark scripts. Sourced, not run. None of them
# starts a process of its own while a command is timed.

# time_command OUTPUT COMMAND...: runs the command with its standard output
# sent to the file OUTPUT and its standard error discarded, and sets SECONDS_TAKEN
# to its wall-clock time in seconds. Fails when the command fails.
time_command() {
  local output=$1
  shift
  local start=${EPOCHREALTIME/./}
  "$@" >"$output" 2>/dev/null
  local end=${EPOCHREALTIME/./}
  printf -v SECONDS_TAKEN '%d.%06d' $(((end - start) / 1000000)) $(((end - start) % 1000000))
}

# children_cpu FILE: writes to FILE the processor times that the finished
# children of this shell have used so far, as the builtin "times" gives them.
children_cpu() {
  times >"$1"
}

# cpu_between BEFORE AFTER: the processor time (user and system, seconds)
# used between two children_cpu readings.
cpu_between() {
  awk 'function seconds(field) { split(field, p, /[ms]/); return p[1] * 60 + p[2] }
    FNR == 2 { total += (FILENAME == ARGV[1] ? -1 : 1) * (seconds($1) + seconds($2)) }
    END { printf "%.6f\n", total }' "$1" "$2"
}

# median NUMBER...: the median of the numbers.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) { print v[(NR + 1) / 2] } else { print (v[NR / 2] + v[NR / 2 + 1]) / 2 } }'
}
