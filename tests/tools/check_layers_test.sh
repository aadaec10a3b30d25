#!/usr/bin/env bash
# The layering check must accept what points down and refuse the rest.
set -u
check=$(dirname "$(readlink -f "$0")")/../../tools/check-layers
status=0

expect() {
  local verdict=$1 file=$2 header=$3 tree actual=refused
  tree=$(mktemp -d)
  mkdir -p "$tree/$(dirname "$file")"
  echo "#include $header" >"$tree/$file"
  "$check" "$tree" 2>/dev/null && actual=accepted
  rm -r "$tree"
  [[ $actual == "$verdict" ]] || { echo "$header in $file was $actual" && status=1; }
}

expect accepted gameplay/jobs/a.cpp '"gamekit/b.h"'
expect accepted mediation/a.h '"services/ads/ad_settings.h"'
expect accepted engine/engine.cpp '"engine/io/json.h"'
expect accepted engine/io/a.cpp '<curl/curl.h>'
expect refused engine/engine.cpp '"shared/enums.h"'
expect refused engine/core/a.h '"engine/scene/b.h"'
expect refused mediation/a.h '"services/ads/ad_service.h"'
expect refused shared/a.cpp '"shared/../gamekit/b.h"'
expect refused shared/a.cpp '<nlohmann/json.hpp>'
expect refused extras/a.cpp '<vector>'
exit $status
