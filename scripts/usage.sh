#!/usr/bin/env bash
# Sourced first by the other scripts, which call zw_answer_help "$@": when
# one of the arguments before a "--" is -h or --help, it prints the script's
# usage, which is its leading comment block (the lines after "#!" up to the
# first line that is not a comment), and exits with 0.
#
#   scripts/usage.sh [-h|--help]   prints this text
zw_answer_help() {
  local arg
  for arg in "$@"; do
    case $arg in
      --) return 0 ;;
      -h | --help)
        awk 'NR == 1 { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$0"
        exit 0
        ;;
    esac
  done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  zw_answer_help --help
fi
