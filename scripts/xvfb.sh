# Sourced by the scripts that need a private X server: start_xvfb, the one the test kit's runner uses (see there).
source "$(dirname "${BASH_SOURCE[0]}")/../testing/zvk-xvfb-run"
