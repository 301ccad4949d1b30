#!/bin/bash
# Renders every screen and stage of the splash and the menu, in the four languages and at three phone sizes,
# into one folder, so that the whole game can be looked at in a minute:
#     scripts/screenshots.sh [OUT_FOLDER]        (default build/screenshots)
# The game is played headless from generated scripts that tap by object name and path, never by label, so the
# same script runs in every language. SOLVENNE names the program (default: the release build, built if missing).
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=${1:-build/screenshots}
SOLVENNE=${SOLVENNE:-build/release/app/solvenne}
if [ ! -x "$SOLVENNE" ]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j3 --target solvenne >/dev/null
fi
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The first start: the welcome panels in the chosen language, the participant ID, then a memory list played
# through its stages to the score panel and back Home, and the other main panels.
first_start() { # $1: the language's own name, $2: the file prefix
    local p=$2
    cat <<SCRIPT
wait 1
tap-name "Language_$1"
wait 0.6
screenshot ${p}_01_splash_welcome.png
tap Splash/Panels/Welcome/Button
wait 0.6
screenshot ${p}_02_splash_tasks.png
tap Splash/Panels/Tasks/Button
wait 0.6
screenshot ${p}_03_splash_your_data.png
tap Splash/Panels/YourData/Button
wait 0.6
screenshot ${p}_04_splash_question.png
tap-name Confirm
wait 1.2
screenshot ${p}_05_splash_participant_id.png
tap Splash/Panels/ParticipantID/Content/Card/Field
type-text AB12
tap Splash/Panels/ParticipantID/Button
wait 0.6
screenshot ${p}_06_splash_check.png
tap-name Confirm
wait 3
screenshot ${p}_07_home.png
tap-name MemoryList
wait 0.5
screenshot ${p}_08_home_memory_list_chosen.png
tap-name MemoryList
wait 1
screenshot ${p}_09_memory_list_tutorial.png
tap-name "Got It"
wait 2.5
screenshot ${p}_10_memory_list_words.png
tap Menu/Panels/MemoryList/Pause
wait 0.5
screenshot ${p}_11_paused.png
tap-name Resume
wait 40
screenshot ${p}_12_memory_list_answer.png
tap "Menu/Panels/MemoryList/Answer Stage/Options/Viewport/Content/List/Option"
wait 0.5
tap-name Done
wait 1
screenshot ${p}_13_memory_list_feedback.png
wait 2.5
screenshot ${p}_14_memory_list_score.png
wait 3
screenshot ${p}_15_memory_list_score_false_words.png
tap "Menu/Panels/Score/Card/Home"
wait 1
tap Menu/BottomBar/Profile
wait 0.6
screenshot ${p}_16_profile.png
tap Menu/BottomBar/Statistics
wait 0.6
screenshot ${p}_17_statistics.png
tap Menu/BottomBar/Settings
wait 0.6
screenshot ${p}_18_settings.png
tap Menu/BottomBar/Home
wait 0.6
tap Menu/Panels/Home/Content/Exit
wait 0.6
screenshot ${p}_19_exit_question.png
SCRIPT
}

# A later start with a fixed seed, so the 2x2 board deals its pairs where the script turns them.
matching() { # $1: the file prefix
    local p=$1
    cat <<SCRIPT
wait 1
tap-text 3x3
wait 0.6
screenshot ${p}_20_unlock_short.png
tap-name Return
wait 0.6
tap-text 2x2
tap-name CardMatching
wait 0.5
screenshot ${p}_21_home_matching_chosen.png
tap-name CardMatching
wait 1
screenshot ${p}_22_matching_tutorial.png
tap-name "Got It"
wait 2.5
screenshot ${p}_23_matching_countdown.png
tap-name Skip
wait 0.6
screenshot ${p}_24_matching_skip_question.png
tap-name Confirm
wait 2
screenshot ${p}_25_matching_board.png
tap-name "Card 2x1"
tap-name "Card 2x2"
wait 0.4
screenshot ${p}_26_matching_wrong_turn.png
wait 1.1
tap-name "Card 2x1"
tap-name "Card 1x2"
wait 0.5
tap-name "Card 2x2"
tap-name "Card 1x1"
wait 1.5
screenshot ${p}_27_matching_score.png
wait 2
screenshot ${p}_28_matching_score_later.png
wait 1.5
screenshot ${p}_29_level_up.png
SCRIPT
}

# The recognition study of docs/studies: the list's progress, then the first test word and its questions.
recognition() { # $1: the file prefix
    local p=$1
    cat <<SCRIPT
wait 1
tap-name MemoryList
wait 0.5
tap-name MemoryList
wait 1
screenshot ${p}_30_study_tutorial.png
tap-name "Got It"
wait 2.5
screenshot ${p}_31_study_list_progress.png
wait 40
screenshot ${p}_32_study_seen_or_not.png
tap-name Seen
wait 0.3
screenshot ${p}_33_study_confidence.png
tap-name 3
wait 0.3
screenshot ${p}_34_study_remember_know.png
SCRIPT
}

# SIZES and LANGUAGES narrow the run, e.g. SIZES=540x960 LANGUAGES="Tamil Malay".
SIZES=${SIZES:-540x960 1080x1920 1080x2400}
LANGUAGES=${LANGUAGES:-English Chinese Malay Tamil}
for size in $SIZES; do
    for language in "English:English" "Chinese:中文" "Malay:Bahasa Melayu" "Tamil:தமிழ்"; do
        name=${language%%:*}
        own=${language#*:}
        case " $LANGUAGES " in *" $name "*) ;; *) continue ;; esac
        prefix="$OUT/${size}_${name}"
        data="$WORK/$size-$name"
        first_start "$own" "$prefix" >"$WORK/first.txt"
        matching "$prefix" >"$WORK/matching.txt"
        "$SOLVENNE" --headless --size "$size" --data-dir "$data" --seed 7 --script "$WORK/first.txt" \
            >"$WORK/log.txt" 2>&1 || { cat "$WORK/log.txt" >&2; exit 1; }
        # Close to the next level, so that the board's experience reaches it.
        sed -i 's/"XP": [0-9]*/"XP": 90/' "$data/GameData.json"
        "$SOLVENNE" --headless --size "$size" --data-dir "$data" --seed 7 --scene Menu \
            --script "$WORK/matching.txt" >"$WORK/log.txt" 2>&1 || { cat "$WORK/log.txt" >&2; exit 1; }
        recognition "$prefix" >"$WORK/recognition.txt"
        "$SOLVENNE" --headless --size "$size" --data-dir "$data" --seed 7 --scene Menu \
            --study docs/studies/recognition.json --script "$WORK/recognition.txt" >"$WORK/log.txt" 2>&1 ||
            { cat "$WORK/log.txt" >&2; exit 1; }
        echo "$size $name"
    done
done
echo "Screenshots in $OUT"
