#pragma once

class GameObject;
class MemoryListManager;
class OldNewTest;
class OptionSpawner;
class ResponseConfirmButton;
class UIPanel;

// The screen of the word-by-word recognition test: the word alone in the middle, and under it one question at
// a time with big buttons ("Seen" / "Not seen", "1" to "4", "Remember" / "Know"). Nothing on it moves: the
// word and each row appear whole, so that no animation runs inside a timed decision.
class OldNewTestStage
{
public:
    struct Parts
    {
        UIPanel* Panel = nullptr;
        OldNewTest* Test = nullptr;
    };

    // The stage starts hidden; the test opens it when its first word is up.
    static Parts Build(GameObject& ioRoot, MemoryListManager& ioManager, OptionSpawner& ioSpawner,
                       ResponseConfirmButton& ioConfirm);
};
