#!/bin/sh
# Runs the real program with no display of any kind: it prints every view of a value, refuses a
# bad one in one line with status 2 and nothing on standard output, says in one line that the
# window needs a display, fails when its output cannot be written, and gives its version.
# Usage: command_line_test.sh PROGRAM VERSION
set -eu
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Were the window's toolkit started, the X11 platform would find no display and abort.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
    >"$work/out" 2>"$work/err"
}

fail() {
  echo "$*" >&2
  exit 1
}

# Runs the program with the given arguments and expects a refusal: status 2, nothing on
# standard output, and one line on standard error that holds the given text.
expect_refusal() {
  expected=$1
  shift
  status=0
  run "$@" || status=$?
  test "$status" -eq 2 || fail "status $status for: $*"
  test ! -s "$work/out" || fail "standard output written for: $*"
  test "$(wc -l <"$work/err")" -eq 1 || fail "not one line for: $*: $(cat "$work/err")"
  grep -qF -- "$expected" "$work/err" || fail "for $*: $(cat "$work/err")"
  grep -q '; see tallyvex --help$' "$work/err" || fail "no pointer to the help for: $*"
}

run --print --mode signed -1
grep -qx '  32 Bit Value: -1' "$work/out"
grep -qx 'Ascii: ÿÿÿÿ' "$work/out"
test ! -s "$work/err"

run --json "'AB'" 0x3f800000
grep -q '"32 Bit IEEE Float": "1"' "$work/out"
grep -q '"Ascii": "AB"' "$work/out"
grep -q '"Pattern": 1065353216' "$work/out"

# The words once read as other numbers: each read as written, or refused naming both readings.
while read -r mode word bits; do
  run --print --mode "$mode" -- "$word"
  grep -qx "  32 Bit Value: $bits" "$work/out" || fail "--mode $mode $word: $(cat "$work/err")"
done <<'WORDS'
hex 12345678 12345678
HEX 00000010 00000010
Hex 1E000000 1E000000
hex 1E5F 00001E5F
hex 0BADCAFE 0BADCAFE
unsigned 12345678 12345678
hex DEADBEEF DEADBEEF
hex -1e5 C7C35000
hex 1e-46 00000000
hex 7e-46 00000000
hex 7.1e-46 00000001
hex -1e-50 80000000
signed +1 1
WORDS
run -p -m hex 0BADCAFE
grep -qx '  32 Bit Value: 0BADCAFE' "$work/out"

# A printed view fed back with the option that names it gives the same bits.
run --print --width 64 --mode hex 0x40A0BA0000000000
double=$(sed -n 's/^64 Bit IEEE Double: //p' "$work/out")
bits=$(sed -n 's/^Bits: //p' "$work/out")
test "$double" = 2141 || fail "the double printed as $double"
run --print --width 64 --mode hex --float -- "$double"
grep -qx '  64 Bit Value: 40A0BA0000000000' "$work/out" || fail "--float $double"
run --print --width 64 --mode hex --bits -- "$bits"
grep -qx '  64 Bit Value: 40A0BA0000000000' "$work/out" || fail "--bits $bits"
run --print --mode hex --chars -- "'a'"
grep -qx '  32 Bit Value: 00276127' "$work/out" || fail "--chars 'a'"
run --print --mode signed -- -0x1E-1 --1
grep -qx '  32 Bit Value: -31' "$work/out" || fail "-0x1E-1: $(cat "$work/err")"
grep -qx '  32 Bit Value: 1' "$work/out" || fail "--1: $(cat "$work/err")"
# The printed views are the same bytes under any locale: one that writes a comma for the point,
# and the Turkish one, whose capital of i is no I.
for output in --print --json; do
  for locale in C de_DE.UTF-8 tr_TR.UTF-8; do
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL="$locale" "$program" "$output" \
      --width 64 -- -1.5 inf -INF NaN 0xABCDEF "'ab'" >"$work/$locale" 2>"$work/err" ||
      fail "$output under $locale: $(cat "$work/err")"
    cmp -s "$work/C" "$work/$locale" || fail "$output under $locale differs from C"
  done
  grep -q -- '-INF' "$work/C" || fail "$output: no -INF"
done

expect_refusal 'VALUE "abc" is no single that the float field reads' --print --float abc
expect_refusal "VALUE \"'a\" has a ' that neither joins digits nor is closed; give --chars" \
  --print "'a"
expect_refusal 'option "--1" is unknown; a VALUE starting with -- needs -- before it' --1

expect_refusal 'VALUE "1E000000" is hex or a float: write 0x1E000000 or --mode hex' \
  --print 1E000000
expect_refusal 'write 0x1E5F or --mode hex for the hex, 1.0E5F for the float' --print 1E5F
expect_refusal 'write 0x3E800000 or --mode hex for the hex, 3.0E800000 for the float' \
  --print 3E800000
expect_refusal 'VALUE "0B10" is hex or binary' --print --mode hex 0B10
expect_refusal 'VALUE "-DEADBEEF" has a sign, but hex takes none' -DEADBEEF
expect_refusal 'VALUE "4294967296" is out of range' --print 1 4294967296
expect_refusal 'MODE "octal" is unknown' --mode octal
expect_refusal 'option "--frobnicate" is unknown' --frobnicate

# A value of any length gives a short line.
long=$(head -c 100000 /dev/zero | tr '\0' 7)
expect_refusal 'VALUE "777777777777777…" is out of range' --print "$long"
test "$(wc -c <"$work/err")" -le 160

# The window needs a display; saying so takes one line.
for platform in "" xcb wayland "wayland;xcb"; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$program" -1 \
    >"$work/out" 2>"$work/err" || status=$?
  test "$status" -eq 1 || fail "status $status without a display, platform '$platform'"
  test "$(cat "$work/err")" = \
    "tallyvex: cannot open a window: no display; --print works without one" ||
    fail "without a display: $(cat "$work/err")"
  test ! -s "$work/out"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$work/out" 2>"$work/err" ||
  status=$?
test "$status" -eq 1
test "$(wc -l <"$work/err")" -eq 1

# Output that cannot be written is a failure with a message, whatever was asked for.
for arguments in "--print 1" "--json 1" "--help" "--version"; do
  status=0
  # shellcheck disable=SC2086 # the arguments are words on purpose
  "$program" $arguments >/dev/full 2>"$work/err" || status=$?
  test "$status" -eq 1 || fail "status $status writing $arguments to a full device"
  grep -q '^tallyvex: cannot write the output: ' "$work/err" ||
    fail "no message writing $arguments to a full device"
done

run --version
test "$(cat "$work/out")" = "tallyvex $version"

# Printing reads and writes none of the windows' settings: the home stays empty, and where
# strace is at hand, nothing in it is even looked at.
mkdir "$work/home"
in_empty_home() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" "$@" >/dev/null
}
for arguments in "--print 1" "--json 1" "--print --width 64 --mode signed -- -1"; do
  # shellcheck disable=SC2086 # the arguments are words on purpose
  in_empty_home "$program" $arguments || fail "$arguments with an empty home"
  test -z "$(ls -A "$work/home")" || fail "$arguments wrote into the home: $(ls -A "$work/home")"
  if command -v strace >/dev/null; then
    # The leak checker of a sanitized build cannot run under a tracer.
    # shellcheck disable=SC2086
    in_empty_home env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      strace -f -e trace=%file -o "$work/trace" "$program" $arguments
    if grep -F "$work/home" "$work/trace"; then
      fail "$arguments looked into the home"
    fi
  fi
done
echo "the command line works with no display"
