# Shared by the end-to-end scripts of the launcher (sourced, not run): failure counting,
# waiting, and answering the launcher's message box with keystrokes as a person would.
# The sourcing script sets case_name for each case and reads $failures at the end.

failures=0

fail() {
    echo "FAIL [$case_name]: $*"
    failures=$((failures + 1))
}

wait_until() {  # wait_until <tenths of a second> <command...>
    local n=$1
    shift
    for ((i = 0; i < n; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# answer_box <pid> <caption regex> <key> <expected exit code> <seconds for the box>
#            <tenths of a second to end after a key>
# Finds the box by its caption, presses the key until the process <pid> ends, and checks
# its exit code. Gives 1 when no box appeared (the process is then ended), else 0.
answer_box() {
    local pid=$1 caption=$2 key=$3 want_exit=$4 search=$5 grace=$6
    local wid
    wid="$(timeout "$search" xdotool search --sync --onlyvisible --name "$caption" 2>/dev/null | head -1)"
    if [ -z "$wid" ]; then
        fail "no window matching '$caption' appeared"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return 1
    fi
    # Press the key until the box takes it: the first one can arrive before the box has focus.
    local tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 10 ]; do
        xdotool windowfocus --sync "$wid" 2>/dev/null
        xdotool key --clearmodifiers "$key"
        wait_until "$grace" bash -c "! kill -0 $pid 2>/dev/null"
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "the launcher did not end after the key '$key'"
        kill "$pid"
    fi
    wait "$pid"
    local code=$?
    [ "$code" -eq "$want_exit" ] || fail "exit code $code, expected $want_exit"
    return 0
}
