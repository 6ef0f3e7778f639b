# Runs the programs as a user runs them from a shell, with standard input and output set up as
# each case needs them, and checks how each program waits and ends. Each program is first run
# with standard input empty, once, and what it prints is kept: the cases take their expectations
# and their cut points from that output, not from the transcript, so that a fault in the story
# fails the transcript checks alone.
#
# [STRACE=<strace>] [PRLIMIT=<prlimit>]
#     sh ProgramChecks.sh <scratch folder> <case> <program> <name> [<case> <program> <name>]...
#
# <name> is the program's name as its report of a failed write gives it. Prints one line for each
# case that fails, and ends with status 1 if any did.
# The cases:
#   one-character, newline-alone  the whole output reaches a pipe before the program waits for
#                                 input; then one character, or a newline alone, ends the wait
#                                 with status 0, the input kept open
#   input-closed                  no standard input: the same output, status 0
#   reader-gone                   the reader of its output has gone before it starts: SIGPIPE
#   writes                        one write for each step line and one for the closing texts
#                                 (under strace)
#   full-device, closed, full-device-input-closed, limit-none, limit-half,
#   limit-before-closing-texts, limit-before-last-byte
#                                 output that fails: /dev/full, closed, or a file that takes the
#                                 first bytes alone (with prlimit): the program still waits for
#                                 Enter, saying nothing; then it writes one line on standard error,
#                                 with the reason only where its last flush gave one (that reason
#                                 must be the failure's), and the status is 1

set -u
LC_ALL=C
export LC_ALL
scratch=$1
shift
limit=20 # seconds that a program, or a reader of its output, is given
status=0
rm -rf "$scratch"
mkdir -p "$scratch"
# A file that takes no more bytes fails the write rather than ending the program.
trap '' XFSZ
# What this script says goes to 4, whatever a case does with standard output.
exec 4>&1

# ----- Helpers; each case runs in a folder of its own, $work -----

problem() {
    echo "$name, $case: $*" >&4
    status=1
}

# Starts "$@" in the background, its standard input the pipe $work/input, held open on 3.
start() {
    mkfifo "$work/input"
    exec 3<>"$work/input"
    "$@" <"$work/input" 3>&- 4>&- &
    pid=$!
}

# Waits for process $1 to end, for $limit seconds at most; then $ended holds its status, or
# still-running when it was stopped at the end of the time.
wait_for() {
    watched=$1
    (
        i=0
        while kill -0 "$watched" 2>/dev/null; do
            if [ "$i" -ge $((limit * 10)) ]; then
                : >"$work/timed-out"
                kill "$watched"
            fi
            sleep 0.1
            i=$((i + 1))
        done
    ) >/dev/null 2>&1 &
    wait "$watched"
    ended=$?
    if [ -e "$work/timed-out" ]; then
        rm "$work/timed-out"
        ended=still-running
    fi
}

# Whether the program $pid waits for input: on Linux, it sleeps in a call (state S), which the
# program does nowhere else, once it is the program that runs and not the shell or prlimit that
# start it; elsewhere, it still runs after a second.
waits_for_input() {
    if [ ! -e /proc/self/stat ]; then
        sleep 1
        kill -0 "$pid" 2>/dev/null
        return
    fi
    i=0
    while [ "$i" -lt $((limit * 100)) ]; do
        # The state is the first field after the command's name, which ends with ") ".
        { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || return 1
        case ${stat##*) } in
            S*) [ "$(readlink "/proc/$pid/exe")" = "$real_program" ] && return 0 ;;
            Z*) return 1 ;;
        esac
        sleep 0.01
        i=$((i + 1))
    done
    return 1
}

# The status, standard error and standard output of a run, and what they should be.
ended_with() {
    case $ended in
        "$1") ;;
        still-running) problem "was still running after $limit s, and must end with status $1" ;;
        *) problem "ended with status $ended, not $1; standard error: \"$(cat "$work/errors")\"" ;;
    esac
}
reported_nothing() {
    [ ! -s "$work/errors" ] || problem "wrote to standard error: $(cat "$work/errors")"
}
reported() {
    expected="$name: the transcript could not be written to standard output"
    case $(cat "$work/errors") in
        "$expected" | "$expected: $1") [ "$(wc -l <"$work/errors")" -eq 1 ] && return ;;
    esac
    problem "standard error held \"$(cat "$work/errors")\", not the line \"$expected\" (or with \": $1\")"
}
printed_the_first_bytes() {
    head -c "$1" "$work/printed" | cmp -s - "$work/output" ||
        problem "its output is not the first $1 bytes of what it prints; it holds $(wc -c <"$work/output")"
}

# ----- The cases -----

# The output before any input, read from a pipe: a prompt left in a buffer never reaches it.
wait_ends_on() {
    mkfifo "$work/shown"
    bytes=$(wc -c <"$work/printed")
    dd bs=1 count="$bytes" <"$work/shown" >"$work/output" 2>/dev/null &
    reader=$!
    start "$program" >"$work/shown" 2>"$work/errors"
    wait_for "$reader"
    if [ "$ended" != 0 ] || ! cmp -s "$work/output" "$work/printed"; then
        problem "before any input, the pipe got $(wc -c <"$work/output") bytes of the $bytes that it prints with input empty: all must come before the wait, the prompt flushed"
        kill "$pid"
        return
    fi
    waits_for_input || problem "does not wait for input after the prompt"
    printf '%b' "$1" >&3
    wait_for "$pid"
    ended_with 0
    reported_nothing
}

input_closed() {
    "$program" <&- >"$work/output" 2>"$work/errors"
    ended=$?
    ended_with 0
    reported_nothing
    cmp -s "$work/output" "$work/printed" || problem "printed otherwise than with input empty"
}

# The reader closes its end, then lets the program start. A shell cannot give back SIGPIPE its
# default action if what started it ignored it; env can, where it is GNU's.
reader_gone() {
    mkfifo "$work/gone"
    default_sigpipe=""
    if env --default-signal=PIPE true 2>/dev/null; then
        default_sigpipe="env --default-signal=PIPE"
    fi
    {
        read -r _ <"$work/gone"
        $default_sigpipe "$program" </dev/null 2>"$work/errors"
        echo $? >"$work/status"
    } | {
        exec <&-
        echo >"$work/gone"
    }
    ended=$(cat "$work/status")
    if [ "$ended" -le 128 ] || [ "$(kill -l "$ended")" != PIPE ]; then
        problem "ended with status $ended, not by SIGPIPE; standard error: \"$(cat "$work/errors")\""
    fi
    reported_nothing
}

# LeakSanitizer cannot run under a tracer, so a sanitized program runs without it here.
writes() {
    "${STRACE:-strace}" -qq -e trace=write -o "$work/trace" \
        -E ASAN_OPTIONS=detect_leaks=0 -E LSAN_OPTIONS=detect_leaks=0 "$program" \
        </dev/null >"$work/output" 2>"$work/errors"
    ended=$?
    ended_with 0
    calls=$(grep -c '^write(1,' "$work/trace")
    step_lines=$(grep -c "$(printf '^\t')" "$work/printed")
    [ "$calls" -eq $((step_lines + 1)) ] ||
        problem "wrote $calls times to standard output, not once for each of its $step_lines step lines and once more"
}

# Where a write fails: every byte, or only those after a cut in what the program prints.
cut_at() {
    bytes=$(wc -c <"$work/printed")
    case $1 in
        none) echo 0 ;;
        half) echo $((bytes / 2)) ;;
        # The closing texts follow the two empty lines after the last step line.
        before-closing-texts)
            awk '/^\t/ { end = at + length($0) + 1 } { at += length($0) + 1 } END { print end + 2 }' \
                "$work/printed" ;;
        before-last-byte) echo $((bytes - 1)) ;;
    esac
}

# The program, its standard error a pipe (a file would be limited too), waits for Enter; on it,
# it reports.
output_fails() {
    reason=$1
    shift
    mkfifo "$work/errors.pipe"
    cat "$work/errors.pipe" >"$work/errors" &
    errors_reader=$!
    start "$@" 2>"$work/errors.pipe"
    waits_for_input || problem "does not wait for Enter"
    reported_nothing
    printf '\n' >&3
    exec 3>&-
    wait_for "$pid"
    wait "$errors_reader"
    ended_with 1
    reported "$reason"
}

run_case() {
    work=$scratch/$name.$case
    mkdir "$work"
    real_program=$(cd "$(dirname "$program")" && pwd -P)/$(basename "$program")
    # The plain run, once for each program.
    if [ ! -e "$scratch/$name.printed" ]; then
        "$program" </dev/null >"$scratch/$name.printed" 2>/dev/null
    fi
    cp "$scratch/$name.printed" "$work/printed"
    case $case in
        one-character) wait_ends_on x ;;
        newline-alone) wait_ends_on '\n' ;;
        input-closed) input_closed ;;
        reader-gone) reader_gone ;;
        writes) writes ;;
        full-device) output_fails "No space left on device" "$program" >/dev/full ;;
        closed) output_fails "Bad file descriptor" "$program" >&- ;;
        full-device-input-closed)
            # The read after the prompt fails too, for a reason of its own.
            "$program" <&- >/dev/full 2>"$work/errors"
            ended=$?
            ended_with 1
            reported "No space left on device"
            ;;
        limit-*)
            bytes=$(cut_at "${case#limit-}")
            output_fails "File too large" "${PRLIMIT:-prlimit}" --fsize="$bytes" "$program" >"$work/output"
            printed_the_first_bytes "$bytes"
            ;;
        *) problem "no such case" ;;
    esac
    exec 3>&-
}

while [ $# -ge 3 ]; do
    case=$1 program=$2 name=$3
    shift 3
    run_case
done
exit $status
