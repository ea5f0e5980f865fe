// Feeds arbitrary bytes to the CBOR reader; a value that was read must write
// again, with and without string references, and read back.
#include <cstddef>
#include <cstdint>

#include "utility-library/Prefs/Serialization/CBOR.h"

using namespace OstrelCore::Utils::Prefs::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DynamicValue value;
    try {
        value = CBOR::Decode({data, size});
    } catch (const CborException&) {
        return 0;
    }
    for (bool references : {false, true}) (void)CBOR::Decode(CBOR::Encode(value, references));
    return 0;
}
