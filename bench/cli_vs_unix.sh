#!/usr/bin/env bash
# borvan-cli against the Unix tools that do the same amount of work, each a whole process
# from start to exit, as a user sees it. Makes a question file of 9999 questions (about
# 1.8 MB), then runs each pair interleaved (the tool's command, then its yardstick, again
# and again) and prints for each pair the median of the per-pair ratios with their minimum
# and maximum, and the peak memory of find and check above the tool's start-up.
#
#   bash bench/cli_vs_unix.sh [BORVAN_CLI] [PAIRS]
#
# BORVAN_CLI defaults to build/tools/borvan-cli, PAIRS (at least 11) to 15.
#   find FILE WORD             against  grep -c -i -F WORD FILE  (a word in the last question)
#   check FILE                 against  cat FILE
#   dump FILE                  against  cat FILE
#   convert FILE OUT --to win-raf  against  dd of the RAF file's bytes, bs=1M conv=fsync
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/tools/borvan-cli}
pairs=${2:-15}
if [ ! -x "$cli" ]; then
    echo "cli_vs_unix.sh: $cli: no such program (build it first)" >&2
    exit 2
fi
if [ "$pairs" -lt 11 ]; then
    echo "cli_vs_unix.sh: at least 11 pairs" >&2
    exit 2
fi

dir=$(mktemp -d /tmp/borvan-cli-bench-XXXXXX)
trap 'rm -rf "$dir"' EXIT
file=$dir/fragen.qfd
word=Zwiebelturm

# 9999 questions of German-looking words (a few umlauts in code page 437), the searched
# word only in the last question's comment.
awk -v word="$word" 'BEGIN {
    srand(42)
    n = split("Welcher Fluss flie\341t durch M\201nchen die gr\224\341te Stadt Bayern wie " \
              "viele Einwohner hat \231sterreich wann wurde gegr\201ndet Jahr Schloss K\224nig " \
              "Ludwig M\204rchen Br\201der Grimm schrieb \201ber Zwerge Wolf Hexe Stra\341e " \
              "Brezel Gipfel H\224he Meter Alpen", words, " ")
    printf "Gro\341e Quizsammlung- MIRELO-Datei\r\n:9999\r\nAutor    : J\224rg M\201ller\r\n"
    printf "Copyright: (c) 1998\r\n\r\n"
    codes = "abcderfx"
    for (q = 1; q <= 9999; q++) {
        printf "%s:%c:%03d\r\n", substr(codes, int(rand() * 8) + 1, 1),
               substr("ABCD", int(rand() * 4) + 1, 1), q % 1000
        print sentence(50) "\r"; print sentence(50) "\r"
        print (rand() < 0.5 ? sentence(40) : "") "\r"
        comment = rand() < 0.33 ? sentence(35) : ""
        if (q == 9999) comment = "bei " word
        print "- " comment "\r"
        print sentence(34) "\r"; print sentence(34) "\r"; print sentence(30) "\r"
        print (rand() < 0.5 ? sentence(30) : "") "\r"
        print (rand() < 0.25 ? sentence(25) : "") "\r"
    }
}
function sentence(max,    want, text, w) {
    want = max / 3 + int(rand() * (max - max / 3 + 1))
    text = ""
    for (;;) {
        w = words[int(rand() * n) + 1]
        if (length(text) + 1 + length(w) > want) return text
        text = text == "" ? w : text " " w
    }
}' >"$file"

"$cli" convert "$file" "$dir/mir-vorlage.raf" --to win-raf
raf_bytes=$dir/mir-vorlage.raf

# Seconds since the epoch with microseconds, without a process of its own.
now() { echo "${EPOCHREALTIME/[.,]/}"; }

# One run of a command with its output to /dev/null; prints its wall time in microseconds.
# The exit code 3 of find and check (no match, problems) counts as success here.
timed() {
    local start end code=0
    start=$(now)
    "$@" >/dev/null 2>&1 || code=$?
    end=$(now)
    if [ "$code" -ne 0 ] && [ "$code" -ne 3 ]; then
        echo "cli_vs_unix.sh: failed ($code): $*" >&2
        exit 1
    fi
    echo $((end - start))
}

# pair NAME -- TOOL... -- YARDSTICK...: PAIRS interleaved runs (the order inside a pair
# alternates), then the median, minimum and maximum of the ratios.
pair() {
    local name=$1
    shift 2
    local tool=() yard=()
    while [ "$1" != "--" ]; do
        tool+=("$1")
        shift
    done
    shift
    yard=("$@")
    # One run of each first, so that both start with the file in the page cache.
    timed "${tool[@]}" >/dev/null
    timed "${yard[@]}" >/dev/null
    local ratios=() t y i
    for ((i = 0; i < pairs; i++)); do
        if ((i % 2 == 0)); then
            t=$(timed "${tool[@]}")
            y=$(timed "${yard[@]}")
        else
            y=$(timed "${yard[@]}")
            t=$(timed "${tool[@]}")
        fi
        ratios+=("$t $y")
    done
    printf '%s\n' "${ratios[@]}" | awk -v name="$name" '
        { r[NR] = $1 / $2; tool[NR] = $1; yard[NR] = $2 }
        END {
            # Sort the ratios and the times (insertion sort: a handful of values).
            for (i = 2; i <= NR; i++)
                for (j = i; j > 1 && r[j] < r[j - 1]; j--) { x = r[j]; r[j] = r[j - 1]; r[j - 1] = x }
            for (i = 2; i <= NR; i++)
                for (j = i; j > 1 && tool[j] < tool[j - 1]; j--) { x = tool[j]; tool[j] = tool[j - 1]; tool[j - 1] = x }
            for (i = 2; i <= NR; i++)
                for (j = i; j > 1 && yard[j] < yard[j - 1]; j--) { x = yard[j]; yard[j] = yard[j - 1]; yard[j - 1] = x }
            m = int((NR + 1) / 2)
            printf "  %-9s %5.2f  (min %.2f, max %.2f; median %.1f ms against %.1f ms)\n",
                   name, r[m], r[1], r[NR], tool[m] / 1000, yard[m] / 1000
        }'
}

echo "Question file of 9999 questions: $(stat -c %s "$file") bytes; $pairs pairs each"
echo "Ratio of whole-process wall time, borvan-cli / yardstick (median of the pairs):"
pair find -- "$cli" find "$file" "$word" -- grep -c -i -F "$word" "$file"
pair check -- "$cli" check "$file" -- cat "$file"
pair dump -- "$cli" dump "$file" -- cat "$file"
pair convert -- "$cli" convert "$file" "$dir/mir-ziel.raf" --to win-raf \
    -- dd if="$raf_bytes" of="$dir/dd-ziel.raf" bs=1M conv=fsync status=none

# Peak resident memory above the tool's start-up (--help), in KiB, by GNU time.
if [ -x /usr/bin/time ]; then
    peak() { { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -n 1; }
    base=$(peak "$cli" --help)
    echo "Peak memory above start-up ($base KiB), file $(($(stat -c %s "$file") / 1024)) KiB:"
    for command in find check; do
        if [ "$command" = find ]; then
            kib=$(peak "$cli" find "$file" "$word")
        else
            kib=$(peak "$cli" check "$file")
        fi
        echo "  $command $((kib - base)) KiB"
    done
else
    echo "Peak memory: needs GNU time (/usr/bin/time)"
fi
