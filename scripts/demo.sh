#!/usr/bin/env bash
# Builds the program and starts it on the shipped demo game folder and missions. The demo
# keeps its settings under build/demo-home, apart from a real user's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target zev
home="$PWD/build/demo-home"
store="$home/config/ZEV Edit/registry.json"
mkdir -p "$(dirname "$store")" "$home/data"
if [ ! -f "$store" ]; then
  # Point the demo's settings at the demo game folder.
  game="$PWD/demo/game/"
  cat > "$store" <<JSON
{ "2147483649": { "keys": { "software": { "keys": { "orlenwick": { "keys": { "zev edit": {
  "values": { "gamepath": { "name": "GamePath", "type": "sz", "data": "$game" } } } } } } } } } }
JSON
fi
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
exec ./build/bin/zev "$PWD/demo/missions/"
