#pragma once
// Salvaging a damaged progress file: every record that is still whole is kept.
//
// The progress file is written by one writer only (ProgressJson, pretty-printed), so damage
// has few shapes: a file cut short (a full disk on an older writer, a copy that stopped), a
// record changed by hand or by a broken tool, bytes flipped. The scanner finds the "Items"
// array and walks it record by record: a record is the text from its "{" to the next "}"
// outside strings (records hold no nested objects), and each is read on its own. A record
// that does not read is dropped and the walk goes on; a record cut off by the end of the
// text, or by the start of another record, is dropped; records before a cut are kept.

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/storage/ProgressRecord.h"

namespace nb {

struct SalvagedProgress {
    std::vector<ProgressRecord> records;  // the whole records, in file order
    std::size_t dropped = 0;              // records (or stray items) that could not be read
};

// The whole records of a damaged progress text; none when it holds no "Items" array.
SalvagedProgress SalvageProgress(std::string_view text);

}  // namespace nb
