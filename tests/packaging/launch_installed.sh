#!/usr/bin/env bash
# Starts the installed editor the way a desktop does, from the Exec line of the installed
# desktop entry with its field code replaced by one argument, and checks that the window
# shows the file. Runs inside an X server (xvfb-run).
# Usage: launch_installed.sh STAGE_DIR APP_ID SAMPLE_FILE
set -uo pipefail
stage=$1 id=$2 sample=$3

tmp=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

folder="$tmp/Meine Fragen"
mkdir "$folder"
file="$folder/Quiz für alle.qfd"
cp "$sample" "$file"

# The desktop runs Exec's program from the PATH; ours is the staging folder's.
export PATH="$stage/usr/bin:$PATH"
# The editor speaks the system's language; the captions looked for below are German.
export LANGUAGE=de
desktop="$stage/usr/share/applications/$id.desktop"
read -r -a exec_words <<<"$(sed -n 's/^Exec=//p' "$desktop")"
# On X11 a desktop groups the window with its launcher by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

# A file:// address as a desktop passes it for %u: every byte but the plain ones
# percent-encoded, the blanks and the umlaut's UTF-8 bytes among them.
file_uri() {
    local LC_ALL=C path=$1 out="file://" c i
    for ((i = 0; i < ${#path}; i++)); do
        c=${path:i:1}
        case "$c" in
            [A-Za-z0-9/._~-]) out+=$c ;;
            *) printf -v c '%%%02X' "'$c" && out+=$c ;;
        esac
    done
    printf '%s\n' "$out"
}

failures=0
launch() {  # launch <case> <argument for the field code> <expected file name in the caption>
    local name=$1 argument=$2 shown=$3
    local argv=() word
    for word in "${exec_words[@]}"; do
        case "$word" in
            %f | %F | %u | %U) argv+=("$argument") ;;
            *) argv+=("$word") ;;
        esac
    done
    "${argv[@]}" >"$tmp/out" 2>&1 &
    pid=$!
    local want="Borvan für Mirelo - [$shown]" got="" wid
    for ((i = 0; i < 200; i++)); do
        for wid in $(xdotool search --onlyvisible --name 'Borvan' 2>/dev/null); do
            got=$(xdotool getwindowname "$wid" 2>/dev/null)
            [ "$got" = "$want" ] && break 2
        done
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$got" = "$want" ]; then
        echo "ok   [$name] $got"
        local class
        class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= "[^"]*", "\(.*\)"$/\1/p')
        if [ "$class" != "$wm_class" ]; then
            echo "FAIL [$name] window class '$class', the desktop entry says '$wm_class'"
            failures=$((failures + 1))
        fi
    else
        echo "FAIL [$name] no window '$want'; windows:"
        for wid in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            echo "       $(xdotool getwindowname "$wid" 2>/dev/null)"
        done
        cat "$tmp/out"
        failures=$((failures + 1))
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

launch "name with blanks" "$file" "$file"
launch "file URI" "$(file_uri "$file")" "$file"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
