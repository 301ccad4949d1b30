#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// "solvenne upload --data-dir DIR --db-config FILE": sends every record of the two record files of DIR, as
// the game's upload does, and prints "Data sent successfully" or why nothing was sent. inArguments are those
// after "upload". Returns the exit code: 0 when sent; 1 when nothing was sent (no record in DIR, a record
// file that cannot be read, a field too long for its column, a failed upload); 2 for a wrong command line or
// a settings file that is missing, unreadable or incomplete, checked before anything else. "--help" prints
// the usage and returns 0. DIR is only read, and the game's settings store is left alone, so that a copied
// data folder can be sent as it is.
int RunUploadCommand(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                     std::ostream& outErrors);
