# Sourced by the scripts that need a running sandbox.

# start_sandbox CONFIG [OPTION...]: returns once CONFIG is written. The sandbox ends with the script.
start_sandbox() {
    local config=$1
    shift
    rm -f "$config"
    build/release/bin/rovane-sandbox --write-config "$config" "$@" &
    sandbox_process=$!
    trap 'kill $sandbox_process 2>/dev/null || true' EXIT
    until [[ -s $config ]]; do
        kill -0 "$sandbox_process" 2>/dev/null || exit 1
        sleep 0.05
    done
}
