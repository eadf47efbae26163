# Sourced by .ci/run: runs named stages, some of them beside others, and prints each one's wall
# time when the run ends, passed or failed, so that the next slow stage is seen at once.

stage_times=""
stages_start=$(date +%s)
stage_folder=$(mktemp -d)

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

# stage_beside ID NAME COMMAND...: starts the stage NAME in the background, beside the stages
# that follow, at a lower priority, so that it takes the processor time they leave. Its output
# is held until wait_for_stage ID.
stage_beside() {
    beside_id=$1
    shift
    (
        status=0
        stage_times=""
        stage "$@" || status=$?
        printf '%s' "$stage_times" >"$stage_folder/$beside_id.time"
        exit "$status"
    ) >"$stage_folder/$beside_id.log" 2>&1 &
    echo "$!" >"$stage_folder/$beside_id.pid"
    echo "=== $1 (started beside the stages that follow)"
}

# wait_for_stage ID: waits for a stage started with stage_beside, shows its output and takes its
# time into the table; its status is the stage's.
wait_for_stage() {
    beside_status=0
    wait "$(cat "$stage_folder/$1.pid")" || beside_status=$?
    cat "$stage_folder/$1.log"
    stage_times="$stage_times$(sed 's/  (failed)$/  (beside, failed)/; t; s/$/  (beside)/' \
        "$stage_folder/$1.time")
"
    return "$beside_status"
}

print_stage_times() {
    printf '\nStage times:\n%s' "$stage_times"
    printf '%6d s  in all\n' $(($(date +%s) - stages_start))
    rm -rf "$stage_folder"
}
trap print_stage_times EXIT
