#!/bin/sh
# Compiles the literals "Copy as C/C++ literal" gives as C17, where trigraphs still count, and
# as C++20, and runs both: each literal must give the bytes or bits it was copied from.
# Usage: compiled_literals_test.sh WRITER COMPILER WORK_DIRECTORY
set -eu
writer=$1
compiler=$2
work=$3
mkdir -p "$work"
"$writer" "$work"
"$compiler" -x c -std=c17 -pedantic -Wall -Wextra -Werror "$work/literals.c" -o "$work/literals_c"
"$work/literals_c"
"$compiler" -x c++ -std=c++20 -pedantic -Wall -Wextra -Werror "$work/literals.cpp" \
    -o "$work/literals_cpp"
"$work/literals_cpp"
