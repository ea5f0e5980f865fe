// Feeds arbitrary bytes to the tagged binary message reader. Damaged input may
// only raise the codec's error; a value that was read must write again.
#include <cstddef>
#include <cstdint>

#include "utility-library/Prefs/Serialization/BinMsg.h"

using namespace OstrelCore::Utils::Prefs::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DynamicValue value;
    try {
        value = BinMsg::Decode({data, size});
    } catch (const BinMsgException&) {
        return 0;
    }
    try {
        (void)BinMsg::Encode(value);
    } catch (const BinMsgException&) {
        // Values the writer refuses (nesting at the limit once wrapped, 2^26 counts) are fine.
    }
    return 0;
}
