# What the gates share; each gate sources it first. Runs from the project's folder, stops at the
# first failed command, and has a scratch folder of its own, $scratch, removed at the end.
# The gates configure with --fresh, so that a gate run again, or on a tree that an older commit
# configured, gives the same verdict: a cache keeps values that no preset sets any longer, and
# when the compiler changes, CMake deletes it and keeps none of the preset's values.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
scratch=$(mktemp -d -t pizza-ci-gate.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 143' TERM # ended by the run: the EXIT trap still cleans up
transcript=$PWD/tests/demo/transcript.txt
# The temporary folder (TMPDIR) that the tests of several gates run with: .ci/run checks at the end
# that they left nothing in it.
shared_tmp=${PIZZA_CI_TMP:-$scratch}

fail() {
    echo "error: $*" >&2
    exit 1
}

# Fails when the output of ctest in the file names a test that was skipped: here, where every
# tool is installed, each test must run.
fail_on_skipped_tests() {
    if grep -q 'The following tests did not run' "$1"; then
        fail "tests were skipped, listed above"
    fi
}

# Fails unless the C++ compiler that CMake found for the build tree, as its ID and version
# ("GNU 11.3.0"), matches the pattern: what the build is, however the cache spells the compiler.
built_by() {
    local tree=$1 pattern=$2 version compiler
    version=$(cmake --version | awk 'NR == 1 { print $3 }')
    compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER_\(ID\|VERSION\) "\(.*\)")$/\2/p' \
        "$tree/CMakeFiles/$version/CMakeCXXCompiler.cmake" | paste -sd ' ')
    # shellcheck disable=SC2053 # the pattern is meant to match as a pattern
    [[ $compiler == $pattern ]] || fail "$tree is built by '$compiler', not by $pattern"
    echo "$tree is built by $compiler"
}

# ctest with the arguments given; a skipped test fails the gate too.
run_tests() {
    ctest "$@" | tee "$scratch/ctest.log"
    fail_on_skipped_tests "$scratch/ctest.log"
}

# Configures (afresh), builds and tests one preset; its name is the same for all three steps.
build_and_test() {
    cmake --preset "$1" --fresh
    cmake --build --preset "$1"
    run_tests --preset "$1"
}

# Runs a demo with standard input empty: it must print the transcript and end with status 0.
demo_prints_the_transcript() {
    "$@" </dev/null >"$scratch/output"
    cmp "$scratch/output" "$transcript"
    echo "${!#}: the whole transcript, status 0"
}

# The commands that a document (README.md by default) shows in the fenced block after
# <!-- command: NAME -->, one a line; both may be indented, as in an item of a list.
shown_command() {
    local document=${2:-README.md} command
    command=$(awk -v marker="<!-- command: $1 -->" '
        { line = $0; sub(/^ +/, "", line) }
        line == marker { found = 1; next }
        found && line ~ /^```/ { if (inside) exit; inside = 1; next }
        inside { print line }' "$document")
    [[ -n $command ]] || fail "$document shows no command marked '$1'"
    printf '%s\n' "$command"
}

# Runs the commands that a document shows, standard input empty: each line must succeed (joined by
# "&&", as set -e would go on after a failure inside a line's own chain), and what they print must
# end with the transcript (CMake prints its own lines before the demo's).
shown_command_prints_the_transcript() {
    local chain
    chain=$(shown_command "$@" | awk 'NR > 1 { printf " && " } { printf "%s", $0 }')
    echo "$chain"
    bash -c "$chain" </dev/null | tee "$scratch/output"
    tail -c "$(wc -c <"$transcript")" "$scratch/output" | cmp - "$transcript"
    echo "it ended with the whole transcript, status 0"
}
