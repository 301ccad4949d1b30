#pragma once

// Lets a store apply many values through its saving setters while writing its file only once: inside Run,
// every save is postponed, and one save follows at the end when any was asked for.
class SaveBatch
{
public:
    template <class Apply, class Save> void Run(Apply&& inApply, Save&& inSave)
    {
        _open = true;
        _due = false;
        try
        {
            inApply();
        }
        catch (...)
        {
            _open = false;
            throw;
        }
        _open = false;
        if (_due)
        {
            inSave();
        }
    }

    // True when a save may be written now; inside Run it is only noted as due.
    bool AllowsSave()
    {
        if (_open)
        {
            _due = true;
            return false;
        }
        return true;
    }

private:
    bool _open = false;
    bool _due = false;
};
