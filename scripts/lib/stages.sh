# Sourced by .ci/run: runs named stages and prints each one's wall time when the run ends, passed
# or failed, so that the next slow stage is seen at once.

stage_times=""
stages_start=$(date +%s)

# stage NAME COMMAND...: runs the command as the stage NAME; its status is the command's.
stage() {
    stage_name=$1
    shift
    echo "=== $stage_name"
    stage_start=$(date +%s)
    stage_status=0
    "$@" || stage_status=$?
    stage_seconds=$(($(date +%s) - stage_start))
    stage_mark=""
    [ "$stage_status" -eq 0 ] || stage_mark="  (failed)"
    stage_times="$stage_times$(printf '%6d s  %s%s' "$stage_seconds" "$stage_name" "$stage_mark")
"
    return "$stage_status"
}

print_stage_times() {
    printf '\nStage times:\n%s' "$stage_times"
    printf '%6d s  in all\n' $(($(date +%s) - stages_start))
}
trap print_stage_times EXIT
