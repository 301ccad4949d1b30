#!/usr/bin/env python3
"""Writes the record files of a made-up pilot study, one data folder per installation, for looking at the
report of a study of realistic size: solvenne report --data-dir OUT/phone-01 ... --out report.html.

usage: scripts/pilot-study.py OUT [PARTICIPANTS]   (30 participants unless given)

The rounds are drawn from a fixed seed, from the shipped word lists. As in a real pilot, one participant ID is
typed on two phones, one phone has no ID, a few answers are played with cheats on, and some phones have not sent
their records yet."""
import datetime, json, os, random, sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
LANGUAGES = ['English', 'Chinese', 'Malay', 'Tamil']
GRIDS = [('2x2', 4), ('3x2', 6), ('4x3', 12), ('4x4', 16)]


def pools():
    with open(os.path.join(ASSETS, 'wordpools.json'), encoding='utf-8') as file:
        lists = json.load(file)['WordPool']
    return {language: [item['Pool'].split(', ') for item in lists if item['id'].startswith(language + '_')]
            for language in LANGUAGES}


def answer(rng, guid, participant, language, pool, start, sent):
    shown = rng.sample(pool, round(len(pool) * 0.8))
    lures = [word for word in pool if word not in shown]
    hits = [word for word in shown if rng.random() < 0.7]
    false = [word for word in lures if rng.random() < (0.55 if word == pool[0] else 0.15)]
    picked = [word for word in pool if word in hits or word in false]
    cheats = rng.random() < 0.04
    accuracy = max(0.0, min(1.0, (len(hits) - len(false)) / len(shown)))
    return {'GUID': guid, 'ParticipantID': participant, 'Nickname': '', 'Age': 0, 'Country': '', 'Gender': 'Other',
            'Language': language, 'WordPool': pool, 'WordsShown': shown, 'SelectedWords': picked,
            'FalseMemoryWords': false, 'Accuracy': accuracy, 'ResponseTime': round(rng.uniform(6, 40), 2),
            'AverageAccuracy': accuracy, 'AverageResponseTime': 15.0, 'WordDisplayRate': 1.0, 'Cheats': cheats,
            'Sent': sent, 'RecordedAt': start.isoformat(timespec='milliseconds') + 'Z', 'GameLanguage': language}


def board(rng, guid, participant, language, start, sent):
    grid, cells = rng.choice(GRIDS)
    rows, columns = int(grid[2]), int(grid[0])
    pairs = cells // 2
    turns, timing, found = [], 0.0, 0
    while found < pairs:
        timing += rng.uniform(0.8, 2.6)
        match = rng.random() < 0.45
        found += 1 if match else 0
        turns.append({'Selection': '%dx%d, %dx%d' % (rng.randint(1, rows), rng.randint(1, columns),
                                                     rng.randint(1, rows), rng.randint(1, columns)),
                      'Match': match, 'Timing': round(timing, 3)})
    return {'GUID': guid, 'ParticipantID': participant, 'Nickname': '', 'Age': 0, 'Country': '', 'Gender': 'Other',
            'Language': language, 'GridSize': grid, 'TimeSpent': round(timing, 3),
            'Accuracy': sum(turn['Match'] for turn in turns) / len(turns), 'NumOfTurns': len(turns),
            'NumOfCardsToMatch': 2, 'Theme': 'Fruit', 'Turns': turns, 'Sent': sent,
            'RecordedAt': start.isoformat(timespec='milliseconds') + 'Z'}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out, count = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 30
    rng = random.Random(20260301)
    lists = pools()
    first_day = datetime.datetime(2026, 3, 2, 8, 0)
    installations = [('P-%02d' % (i + 1), LANGUAGES[i % 4]) for i in range(count)]
    installations.append(('P-07', 'Malay'))  # the same ID typed on a second phone
    installations.append(('nil', 'English'))  # a phone whose participant never typed an ID
    for number, (participant, language) in enumerate(installations, 1):
        guid = '%032x' % rng.getrandbits(128)
        sent = rng.random() < 0.85
        folder = os.path.join(out, 'phone-%02d' % number)
        os.makedirs(folder, exist_ok=True)
        answers, boards = [], []
        moment = first_day + datetime.timedelta(days=rng.randint(0, 9), hours=rng.uniform(0, 12))
        for _ in range(rng.randint(3, 9)):
            moment += datetime.timedelta(minutes=rng.uniform(2, 600))
            answers.append(answer(rng, guid, participant, language, rng.choice(lists[language]), moment, sent))
        for _ in range(rng.randint(2, 6)):
            moment += datetime.timedelta(minutes=rng.uniform(2, 600))
            boards.append(board(rng, guid, participant, language, moment, sent))
        for name, items in (('MemoryListPacketData.json', answers), ('MatchingPacketData.json', boards)):
            with open(os.path.join(folder, name), 'w', encoding='utf-8') as file:
                json.dump({'Items': items}, file, ensure_ascii=False, indent=4)


main()
