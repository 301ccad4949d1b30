#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne upload --data-dir DIR --db-config FILE": sends every record of the two record files of DIR, as
// the game's upload does, and prints "Data sent successfully" or the failure. inArguments are those after
// "upload". Returns the exit code: 0 when sent, 1 otherwise. DIR is only read, and the game's settings store
// is left alone, so that a copied data folder can be sent as it is.
int RunUploadCommand(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                     std::ostream& outErrors);
