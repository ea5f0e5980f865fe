// Feeds arbitrary bytes to the tagged binary message reader, with record types
// registered (FuzzRecordTypes.h). Damaged input may only raise the codec's
// error; a value that was read must write again, what was written must read
// back, and writing what was read back gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzRecordTypes.h"
#include "utility-library/Prefs/Serialization/BinMsg.h"

using namespace OstrelCore::Utils::Prefs::Serialization;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzTypes::AddConverters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DynamicValue value;
    try {
        value = BinMsg::Decode({data, size});
    } catch (const BinMsgException&) {
        return 0;
    }
    std::vector<std::uint8_t> written;
    try {
        written = BinMsg::Encode(value);
    } catch (const BinMsgException&) {
        return 0;  // values the writer refuses (nesting at the limit once wrapped, 2^26 counts) are fine
    }
    // Anything else the writer wrote must read back, to a value that writes the same bytes.
    if (BinMsg::Encode(BinMsg::Decode(written)) != written) std::abort();
    return 0;
}
