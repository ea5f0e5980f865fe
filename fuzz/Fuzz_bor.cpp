// Feeds arbitrary bytes to the compact cache format reader; a value that was read
// must write again and read back.
#include <cstddef>
#include <cstdint>

#include "utility-library/Prefs/Serialization/BOR.h"

using namespace OstrelCore::Utils::Prefs::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DynamicValue value;
    try {
        value = BOR::Decode({data, size});
    } catch (const BorException&) {
        return 0;
    }
    const auto bytes = BOR::Encode(value);
    (void)BOR::Decode(bytes);  // what the writer wrote must read without error
    return 0;
}
