/*
 * Maps a kind to a string literal, which stays valid for the whole run; a value outside the
 * enumeration gives "Studied".
 */
#include "TestWord.h"

const char* TestWord::KindName(eKind inKind)
{
    switch (inKind)
    {
    case eKind::Studied:
        return "Studied";
    case eKind::Critical:
        return "Critical";
    case eKind::Related:
        return "Related";
    case eKind::Unrelated:
        return "Unrelated";
    case eKind::UnrelatedCritical:
        return "UnrelatedCritical";
    }
    return "Studied";
}
