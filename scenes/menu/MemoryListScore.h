#pragma once

class GameObject;
struct MenuContext;

// Opens the score panel when a memory list answer is given: the answer's result (or, in a study without
// feedback, only the list's progress), its chime, then its false words. The score panel is built after the
// task panels, so it is found when the answer comes.
class MemoryListScore
{
public:
    // inTaskRoot: the memory list's panel, which holds its manager, its options and its stopwatch.
    static void Connect(MenuContext& ioContext, GameObject& ioTaskRoot);
};
