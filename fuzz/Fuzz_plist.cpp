// Feeds arbitrary bytes to the binary property list reader and to the
// dictionary view's getters on every object. A value that was read and that
// the writer takes must read back, to a value that writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "utility-library/Prefs/Serialization/Plist.h"

using namespace OstrelCore::Utils::Prefs::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> written;
    try {
        written = Plist::Encode(Plist::Decode({data, size}));
    } catch (const PlistException&) {
        // Damaged input, or a value the writer does not take.
    }
    if (!written.empty() && Plist::Encode(Plist::Decode(written)) != written) std::abort();
    if (size <= 32) return 0;
    try {
        const Plist view({data, size});
        const std::int32_t count = std::min(view.ObjectCount(), 64);
        for (std::int32_t i = 0; i < count; ++i) {
            try {
                (void)view.GetDict(i);
                (void)view.GetArray(i);
                (void)view.GetHashtable(i);
                (void)view.GetString(i);
                (void)view.GetInt(i);
                (void)view.GetNumber(i);
                (void)view.GetBool(i);
                (void)view.GetDate(i);
                (void)view.GetData(i);
            } catch (const PlistException&) {
            }
        }
    } catch (const PlistException&) {
    }
    return 0;
}
