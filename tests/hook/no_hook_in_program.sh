#!/usr/bin/env bash
# The installed program holds nothing of the tests' hook: no name of its
# class, none of its replies, no switch of the environment that once turned
# it on. Each mark but the switch must be found in the tests' own build of
# the program, so that a mark the hook no longer has cannot let the check
# pass by itself.
# Usage: no_hook_in_program.sh PROGRAM HOOKED_PROGRAM
set -euo pipefail
program=$1 hooked=$2

fail() { echo "FAILED: $*" >&2; exit 1; }

for mark in TestHook "watched box " "not saved"; do
  grep -qaF -- "$mark" "$hooked" || fail "$hooked has no '$mark': the hook changed, and so must this check"
  ! grep -qaF -- "$mark" "$program" || fail "$program holds '$mark' of the tests' hook"
done
! grep -qaF KALVO_TEST_HOOK "$program" || fail "$program holds KALVO_TEST_HOOK"
echo "no hook in $program"
